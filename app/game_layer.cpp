/*
 * Keeps the recording state of a game-scene layer: a flag, a timer that grows while the flag is
 * set, and a thumbnail count. Recording starts only where the platform supports it, and hiding the
 * layer stops it and clears the timer and the count.
 */
#include "app/game_layer.h"

#include "app/game_manager.h"

GameLayer* GameLayer::create() {
    GameLayer* object = new GameLayer();
    if (object->init()) {
        object->autorelease();
        return object;
    }
    // Not in the autorelease pool yet, so a layer that failed to initialise is deleted directly
    // and the caller gets null.
    delete object;
    return nullptr;
}

bool GameLayer::init() {
    if (!CommonLayer::init()) {
        return false;
    }
    m_bEveryplayRecording = false;
    m_fEveryplayThumbnailTimer = 0.0f;
    m_iEveryplayThumbnailCount = 0;
    return true;
}

void GameLayer::update(float dt) {
    CommonLayer::update(dt);
    // Thumbnails are only taken while recording, which needs a platform that supports it.
    if (m_bEveryplayRecording && GameManager::Instance()->IsEveryplaySupported()) {
        m_fEveryplayThumbnailTimer += m_fDeltaTime;
    }
}

void GameLayer::OnHide() {
    CommonLayer::OnHide();
    // Clearing the flag means a thumbnail arriving after the hide is dropped and the count stays
    // at zero.
    StopEveryplayRecording();
    ResetEveryplayThumbnails();
}

void GameLayer::OnEveryplayThumbnailReady(const char*) {
    // A thumbnail that arrives without a recording of ours is not kept.
    if (m_bEveryplayRecording) {
        ++m_iEveryplayThumbnailCount;
    }
}

void GameLayer::StartEveryplayRecording() {
    if (GameManager::Instance()->IsEveryplaySupported()) {
        m_bEveryplayRecording = true;
    }
}

void GameLayer::StopEveryplayRecording() {
    m_bEveryplayRecording = false;
}

void GameLayer::ResetEveryplayThumbnails() {
    m_fEveryplayThumbnailTimer = 0.0f;
    m_iEveryplayThumbnailCount = 0;
}
