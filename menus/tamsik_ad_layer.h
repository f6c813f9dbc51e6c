#pragma once

#include "app/game_layer.h"

#include <vector>

class Sprite;

// The full-screen overlay that promotes one of the maker's other games: a dimmed background, the
// game's banner, a play-now badge and a close button. Each showing promotes the next title of a
// shuffled rotation kept in the settings store, so launches cycle through every title in a
// random but stable order. While shown it takes every touch, so nothing beneath it reacts.
class TamsikAdLayer : public GameLayer {
public:
    static constexpr float kInputLockSeconds = 1.0f;
    static constexpr float kBannerScale = 0.8f;

    static TamsikAdLayer* create();
    ~TamsikAdLayer() override;

    void update(float dt) override;
    bool init() override;
    void OnShow() override;
    void OnHide() override;
    void OnScreenResolutionChanged(float width, float height) override;
    bool onTouchBegan(Touch* touch, Event* event) override;

    // The titles offered in `store` that have a banner, ascending, without `ownTitle`.
    static std::vector<int> GetCandidateTitles(int store, int ownTitle);
    // The banner picture of a title, or null when it has none.
    static const char* GetBannerFile(int title);

    int GetCurrentTitle() const { return m_iCurrentTitle; }
    float GetInputLock() const { return m_fInputLock; }
    const std::vector<int>& GetCandidates() const { return m_vCandidates; }
    const std::vector<int>& GetRotation() const { return m_vRotation; }
    int GetNextIndex() const { return m_iNextIndex; }
    Sprite* GetBannerSprite() const { return m_pBannerSprite; }
    Sprite* GetCloseSprite() const { return m_pCloseSprite; }
    Sprite* GetPlayNowSprite() const { return m_pPlayNowSprite; }

protected:
    TamsikAdLayer() = default;

private:
    void SetUpRotation();
    void SaveRotation();
    // The next title of the rotation that is still offered; -1 when there is none.
    int TakeNextTitle();
    bool IsCandidate(int title) const;
    void PlaceButtons();
    // Size, scale, dimmed background and banner for the current design screen.
    void Layout();
    // Takes the overlay off the screen and tells the running scene it was closed.
    void Close();

    int m_iCurrentTitle = -1;
    float m_fInputLock = 0.0f;
    std::vector<int> m_vCandidates;
    std::vector<int> m_vRotation;
    int m_iNextIndex = 0;
    Sprite* m_pBackgroundSprite = nullptr;
    Sprite* m_pBannerSprite = nullptr;
    Sprite* m_pCloseSprite = nullptr;
    Sprite* m_pPlayNowSprite = nullptr;
};
