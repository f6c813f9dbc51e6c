/*
 * Passes the game manager's events on to the scene's layers and manages one optional background
 * layer. An event goes through a shared walk over the direct children, which calls the matching
 * hook on those that are a CommonLayer, visible or not. The background layer is an ordinary child
 * that is also remembered by pointer, so that running the scene can show it and hiding the scene
 * can hide it. The manager is told once, on first entry, that the scene has started.
 */
#include "app/common_scene.h"

#include "app/common_layer.h"
#include "app/game_manager.h"
#include "engine/core/director.h"
#include "engine/core/view.h"

#include <vector>

namespace {

// A hook may add or remove children, so it walks a copy of the child list.
template <typename Hook> void ForEachCommonLayer(Node* scene, Hook hook) {
    const std::vector<Node*> children = scene->getChildren();
    for (Node* child : children) {
        // Children of other types are skipped, and layers nested deeper are not reached. A layer
        // that a hook adds is not in the copy, so it misses the current event.
        if (CommonLayer* layer = dynamic_cast<CommonLayer*>(child)) {
            hook(layer);
        }
    }
}

} // namespace

CommonScene* CommonScene::create() {
    CommonScene* object = new CommonScene();
    if (object->init()) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

bool CommonScene::init() {
    if (!Scene::init()) {
        return false;
    }
    m_iDefaultLayerId = -1;
    m_bFirstRun = true;
    m_pBackgroundLayer = nullptr;
    return true;
}

void CommonScene::onEnter() {
    Scene::onEnter();
    if (m_bFirstRun) {
        // Cleared before the call, so the manager sees IsFirstRun as false and entering the scene
        // again during or after the call does not repeat it.
        m_bFirstRun = false;
        GameManager::Instance()->OnSceneFirstRun(this);
    }
}

void CommonScene::onExit() {
    Scene::onExit();
}

void CommonScene::OnSceneRun() {
    // The visibility test keeps a repeated run from calling OnShow on a layer already showing,
    // which would reset its ad flags and tracked touch.
    if (m_pBackgroundLayer != nullptr && !m_pBackgroundLayer->isVisible()) {
        m_pBackgroundLayer->OnShow();
    }
}

void CommonScene::OnHide() {
    if (m_pBackgroundLayer != nullptr && m_pBackgroundLayer->isVisible()) {
        m_pBackgroundLayer->OnHide();
    }
}

void CommonScene::AddBackgroundLayer(CommonLayer* layer, int z) {
    if (layer == nullptr) {
        return;
    }
    m_pBackgroundLayer = layer;
    // Hidden directly rather than through OnHide, since the layer has not been shown yet.
    // OnSceneRun relies on this: it calls OnShow only on an invisible layer.
    layer->setVisible(false);
    addChild(layer, z);
}

void CommonScene::RemoveBackgroundLayer() {
    if (m_pBackgroundLayer != nullptr) {
        removeChild(m_pBackgroundLayer, false);
        // Cleared along with the removal so that OnSceneRun and OnHide no longer touch a layer the
        // scene has given up.
        m_pBackgroundLayer = nullptr;
    }
}

// Sets the flag on the layers present now; one added later keeps its own value until this is
// called again.
void CommonScene::EnableLayerDrawScissor(bool enable) {
    ForEachCommonLayer(this, [enable](CommonLayer* l) { l->SetDrawScissorEnabled(enable); });
}

void CommonScene::OnAdExpanded() {
    ForEachCommonLayer(this, [](CommonLayer* l) { l->OnAdExpanded(); });
}

void CommonScene::OnAdCollapsed() {
    ForEachCommonLayer(this, [](CommonLayer* l) { l->OnAdCollapsed(); });
}

void CommonScene::OnInterstitialAdLoaded() {
    ForEachCommonLayer(this, [](CommonLayer* l) { l->OnInterstitialAdLoaded(); });
}

void CommonScene::OnInterstitialAdClosed() {
    ForEachCommonLayer(this, [](CommonLayer* l) { l->OnInterstitialAdClosed(); });
}

void CommonScene::OnVideoAdLoaded() {
    ForEachCommonLayer(this, [](CommonLayer* l) { l->OnVideoAdLoaded(); });
}

void CommonScene::OnVideoAdLoadFailed() {
    ForEachCommonLayer(this, [](CommonLayer* l) { l->OnVideoAdLoadFailed(); });
}

void CommonScene::OnVideoAdDidHide() {
    ForEachCommonLayer(this, [](CommonLayer* l) { l->OnVideoAdDidHide(); });
}

void CommonScene::OnVideoAdVideoCompleted(bool completed) {
    ForEachCommonLayer(this,
                       [completed](CommonLayer* l) { l->OnVideoAdVideoCompleted(completed); });
}

void CommonScene::OnEveryplayThumbnailReady(const char* path) {
    ForEachCommonLayer(this, [path](CommonLayer* l) { l->OnEveryplayThumbnailReady(path); });
}

void CommonScene::OnEveryplayFaceCamRecordingPermissionGranted() {
    ForEachCommonLayer(this,
                       [](CommonLayer* l) { l->OnEveryplayFaceCamRecordingPermissionGranted(); });
}

void CommonScene::OnEveryplayFaceCamRecordingPermissionDenied() {
    ForEachCommonLayer(this,
                       [](CommonLayer* l) { l->OnEveryplayFaceCamRecordingPermissionDenied(); });
}

void CommonScene::OnLanguageChanged(int previous, int current) {
    ForEachCommonLayer(
        this, [previous, current](CommonLayer* l) { l->OnLanguageChanged(previous, current); });
}

void CommonScene::OnScreenResolutionChanged(float width, float height) {
    // The background layer is a child too, so it is reached once.
    ForEachCommonLayer(
        this, [width, height](CommonLayer* l) { l->OnScreenResolutionChanged(width, height); });
}

void CommonScene::OnFullscreenStateChanged(bool) {
    View* view = Director::getInstance()->getView();
    // Without a view the hooks receive a zero size. The base layer ignores the arguments and reads
    // its metrics from the manager, but an override that uses them has to cope with zero.
    const Size frame = view != nullptr ? view->getFrameSize() : Size();
    ForEachCommonLayer(this, [&frame](CommonLayer* l) {
        l->OnScreenResolutionChanged(frame.width, frame.height);
    });
    if (m_pBackgroundLayer != nullptr) {
        m_pBackgroundLayer->OnScreenResolutionChanged(frame.width, frame.height);
    }
}
