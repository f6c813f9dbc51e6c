/*
 * Forwards the menus' requests to the game manager, one call for one call. The adapter keeps no
 * state and no manager pointer, so options, metrics and overlay are read from the manager each
 * time and nothing here can go stale.
 */
#include "app/menu_host.h"

#include "app/common_layer.h"
#include "app/game_manager_base.h"

namespace {

// Every call goes to the game manager singleton of the moment (tests replace it).
class GameManagerMenuHost final : public MenuHost {
public:
    // The default for loop is declared in MenuHost alone, so it applies to calls made through the
    // interface, which is what Get returns.
    int PlaySound(const char* name, bool loop) override { return GM()->PlaySound(name, loop); }
    bool IsSoundsOn() const override { return GM()->IsSoundsOn(); }
    bool IsMusicOn() const override { return GM()->IsMusicOn(); }
    void SetSoundsOn(bool on) override { GM()->SetSoundsOn(on); }
    void SetMusicOn(bool on) override { GM()->SetMusicOn(on); }

    float GetSizeScaleFactor() override { return GM()->GetSizeScaleFactor(); }
    float GetDesignScreenWidth() override { return GM()->GetDesignScreenWidth(); }
    float GetDesignScreenHeight() override { return GM()->GetDesignScreenHeight(); }
    float GetUserInterfaceStart() override { return GM()->GetUserInterfaceStart(); }
    float GetUserInterfaceEnd() override { return GM()->GetUserInterfaceEnd(); }
    float GetSizeScaleFactorIPad() override { return GM()->GetSizeScaleFactorIPad(); }
    float GetDesignScreenWidthIPad() override { return GM()->GetDesignScreenWidthIPad(); }
    float GetDesignScreenHeightIPad() override { return GM()->GetDesignScreenHeightIPad(); }
    bool IsPointInSprite(const Vec2& point, Node* sprite, EScaleFactor factor,
                         bool visibleOnly) override {
        return GM()->IsPointInSprite(point, sprite, factor, visibleOnly);
    }

    void QuitApplication() override { GM()->QuitApplication(); }
    int GetAndroidPlatform() override { return GM()->GetAndroidPlatform(); }

    const Node* GetTamsikAdLayer() const override { return GM()->GetTamsikAdLayer(); }
    void HideTamsikAd() override { GM()->HideTamsikAd(); }

private:
    // Goes through GameManagerBase, so the menus' host depends on the base class only and not on
    // GameManager.
    static GameManagerBase* GM() { return GameManagerBase::Instance(); }
};

} // namespace

// One shared object, created on first use. Callers get a reference and cannot delete it through
// MenuHost, whose destructor is protected.
MenuHost& MenuHost::Get() {
    static GameManagerMenuHost host;
    return host;
}
