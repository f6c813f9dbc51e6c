#pragma once

// Every operator new of a test program that links the allocation counter is counted, so a
// test can show that a stretch of work allocates nothing: compare the count before and after.
long AllocationCount();
