// Sprite frames mapped by group and name, held for the run whatever the engine's cache drops.
#include "app/game_manager_base.h"

#include "engine/scene/sprite_frame.h"

void GameManagerBase::MapSpriteFrameByName(const std::string& group, const std::string& name,
                                           SpriteFrame* frame) {
    // The map holds a reference, so a frame dropped from the engine's cache stays valid here.
    if (frame != nullptr) {
        frame->retain();
    }
    SpriteFrame*& slot = m_mapSpriteFrames[group][name];
    if (slot != nullptr) {
        slot->release();
    }
    slot = frame;
}

SpriteFrame* GameManagerBase::GetSpriteFrameMappedByName(const std::string& group,
                                                         const std::string& name) const {
    const auto outer = m_mapSpriteFrames.find(group);
    if (outer == m_mapSpriteFrames.end()) {
        return nullptr;
    }
    const auto inner = outer->second.find(name);
    return inner == outer->second.end() ? nullptr : inner->second;
}

void GameManagerBase::ClearMappedSpriteFramesByName() {
    for (auto& [group, frames] : m_mapSpriteFrames) {
        for (auto& [name, frame] : frames) {
            if (frame != nullptr) {
                frame->release();
            }
        }
        frames.clear();
    }
    m_mapSpriteFrames.clear();
}
