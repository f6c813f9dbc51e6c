#pragma once

#include "engine/scene/scene.h"

class CommonLayer;

// A scene of the game manager. It shows its layers and hands the manager's events to them.
class CommonScene : public Scene {
public:
    static CommonScene* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual void OnSceneRun();
    virtual void OnHide();
    virtual void OnAdExpanded();
    virtual void OnAdCollapsed();
    virtual void OnInterstitialAdLoaded();
    virtual void OnInterstitialAdClosed();
    virtual void OnVideoAdLoaded();
    virtual void OnVideoAdLoadFailed();
    virtual void OnVideoAdDidHide();
    virtual void OnVideoAdVideoCompleted(bool completed);
    virtual void OnEveryplayThumbnailReady(const char* path);
    virtual void OnEveryplayFaceCamRecordingPermissionGranted();
    virtual void OnEveryplayFaceCamRecordingPermissionDenied();
    virtual void OnLanguageChanged(int previous, int current);
    virtual void OnFullscreenStateChanged(bool fullscreen);
    // Every layer of the scene, shown or not, lays itself out again for the new frame size.
    virtual void OnScreenResolutionChanged(float width, float height);

    void AddBackgroundLayer(CommonLayer* layer, int z);
    void RemoveBackgroundLayer();
    CommonLayer* GetBackgroundLayer() const { return m_pBackgroundLayer; }
    void EnableLayerDrawScissor(bool enable);

    int GetDefaultLayerId() const { return m_iDefaultLayerId; }
    void SetDefaultLayerId(int id) { m_iDefaultLayerId = id; }
    bool IsFirstRun() const { return m_bFirstRun; }

protected:
    CommonScene() = default;
    int m_iDefaultLayerId = -1;
    bool m_bFirstRun = true;
    CommonLayer* m_pBackgroundLayer = nullptr;
};
