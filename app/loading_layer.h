#pragma once

#include "app/common_layer.h"
#include "common/units.h"

class Sprite;

// Shows the loading picture while the game initialises.
class LoadingLayer : public CommonLayer {
public:
    static LoadingLayer* create();
    bool init() override;

    void SetAlign(EAlign align);
    void OnScreenResolutionChanged(float width, float height) override;
    EAlign GetAlign() const { return m_eAlign; }
    Sprite* GetLoadingSprite() const { return m_pLoadingSprite; }

protected:
    LoadingLayer() = default;
    // Anchors and places the picture as the alignment says, on the current design screen.
    void PlaceSprite();

    EAlign m_eAlign = EAlign_Default;
    Sprite* m_pLoadingSprite = nullptr;
};
