/*
 * Passes the platform services' questions on to the current game manager, through one host object
 * created on the first Get.
 */
#include "app/service_host.h"

#include "app/game_manager_base.h"

namespace {

// Every call goes to the game manager singleton of the moment (tests replace it).
class GameManagerServiceHost final : public ServiceHost {
public:
    bool IsTablet() const override { return GM()->IsTablet(); }
    bool IsPortrait() const override { return GM()->IsPortrait(); }

    int GetStorePlatform() const override { return GM()->GetStorePlatform(); }
    void SetStorePlatform(int platform) override { GM()->SetStorePlatform(platform); }

    GameManagerBase* GetCallbackTarget() override { return GM(); }
    void OnVideoAdDidShow(GameManagerBase* target) override { target->OnVideoAdDidShow(); }

private:
    // Looked up anew for each call; a stored pointer would dangle once the manager is replaced.
    static GameManagerBase* GM() { return GameManagerBase::Instance(); }
};

} // namespace

ServiceHost& ServiceHost::Get() {
    static GameManagerServiceHost host;
    return host;
}
