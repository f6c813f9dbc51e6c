# Copies the schedule folder when it exists (a tree without levels' schedules plays without).
if(EXISTS ${SRC})
  file(COPY ${SRC}/ DESTINATION ${DST})
endif()
