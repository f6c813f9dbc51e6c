#pragma once

#include "app/common_layer.h"

// A layer of the game scene. It also carries the gameplay-recording hooks, which stay inactive
// on platforms that do not support recording.
class GameLayer : public CommonLayer {
public:
    static GameLayer* create();
    bool init() override;
    void update(float dt) override;
    void OnHide() override;
    void OnEveryplayThumbnailReady(const char* path) override;

    virtual bool CanTakeEveryplayThumbnail() { return false; }
    virtual bool CanSaveEveryplayThumbnail() { return false; }
    virtual bool ShouldPlayEveryplayPreview() { return false; }
    virtual void StartEveryplayRecording();
    virtual void StopEveryplayRecording();
    virtual void ResetEveryplayThumbnails();

    bool IsEveryplayRecording() const { return m_bEveryplayRecording; }

protected:
    GameLayer() = default;

    bool m_bEveryplayRecording = false;
    float m_fEveryplayThumbnailTimer = 0.0f;
    int m_iEveryplayThumbnailCount = 0;
};
