// Device classification, design metrics, scale factors, hit tests and the pointer.
#include "app/game_manager_base.h"

#include "app/platform_calls.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/view.h"
#include "engine/scene/node.h"

namespace {

// Short side of the tablet design space; the long side normally follows the frame's aspect ratio.
// In landscape a 1920x1080 frame gives a design size of 1365.33x768 and a scale of 1080 / 768 =
// 1.40625, and 1365.33 * 1.40625 leads back to 1920 pixels.
constexpr float kTabletBase = 768.0f;
constexpr float kTabletNativeDesktopBase = 1536.0f;

} // namespace

// An override of 0 or more wins, then the application object is asked. Without one, the platform
// compiled for is the answer.
int GameManagerBase::GetTargetPlatform() const {
    if (m_iTargetPlatformOverride >= 0) {
        return m_iTargetPlatformOverride;
    }
    if (Application* app = Application::getInstance()) {
        return static_cast<int>(app->getTargetPlatform());
    }
#ifdef ZORBLET_ANDROID
    return ETargetPlatform_Android;
#else
    return ETargetPlatform_Linux;
#endif
}

bool GameManagerBase::IsDesktopOS() const {
    const int platform = GetTargetPlatform();
    // Relies on the enum order: desktops are 0 to 2, touch platforms 3 to 5. A number outside both
    // ranges is neither.
    return platform >= ETargetPlatform_Windows && platform <= ETargetPlatform_Mac;
}

bool GameManagerBase::IsTouchOS() const {
    const int platform = GetTargetPlatform();
    return platform >= ETargetPlatform_Android && platform <= ETargetPlatform_IPad;
}

bool GameManagerBase::IsTablet() const {
    const int platform = GetTargetPlatform();
    if (platform == ETargetPlatform_IPad) {
        return true;
    }
    if (platform == ETargetPlatform_Android) {
        bool tablet = false;
        // Both the call's own result and the flag it fills must be true, so a failed call counts
        // as no tablet.
        return PlatformCalls::Get().CallJavaIsTablet(tablet) && tablet;
    }
    return false;
}

// Desktops are never SD, whatever their window size. On touch platforms the limit is inclusive:
// 1024x768 is SD, 2048x1536 is not.
bool GameManagerBase::IsDeviceSD() const {
    if (!IsTouchOS()) {
        return false;
    }
    const Size frame = GetFrameSize();
    const float shortSide = IsLandscape() ? frame.height : frame.width;
    return shortSide <= 768.0f;
}

Size GameManagerBase::GetFrameSize() const {
    View* view = Director::getInstance()->getView();
    return view != nullptr ? view->getFrameSize() : Size();
}

bool GameManagerBase::IsFullscreen() const {
    return false;
}

bool GameManagerBase::IsFullscreenDesktop() const {
    return IsDesktopOS() && IsFullscreen();
}

// --- tablet metrics -------------------------------------------------------------------------

float GameManagerBase::GetDesignScreenWidthIPad() {
    const Size f = GetFrameSize();
    // In portrait the width is the fixed side. A frame without height also gets the base, which
    // avoids dividing by zero.
    if (IsPortrait() || f.height <= 0.0f) {
        return kTabletBase;
    }
    return kTabletBase * f.width / f.height;
}

float GameManagerBase::GetDesignScreenHeightIPad() {
    if (IsLandscape()) {
        return kTabletBase;
    }
    if (IsFullscreenDesktop()) {
        // In portrait on a fullscreen desktop the page keeps a fixed shape, 768 by 1024, instead
        // of following the wide monitor.
        return GetDesignScreenWidthIPad() * 4.0f / 3.0f;
    }
    const Size f = GetFrameSize();
    return f.width > 0.0f ? GetDesignScreenWidthIPad() * f.height / f.width : 0.0f;
}

float GameManagerBase::GetSizeScaleFactorIPad() {
    const Size f = GetFrameSize();
    if (IsLandscape()) {
        return f.height / kTabletBase;
    }
    if (IsFullscreenDesktop()) {
        // 1024 is the height of that fixed page, so a screen 1080 pixels high gives 1080 / 1024 =
        // 1.0547.
        return f.height / 1024.0f;
    }
    return f.width / kTabletBase;
}

// --- tablet-native metrics ------------------------------------------------------------------

namespace {

// Short side of the tablet-native design space: 1536 for desktops, retina iPads and large iPhones,
// 768 for the rest. Width, height and scale below must all start from this value, or design size
// and scale would no longer match.
float TabletNativeBase(const GameManagerBase& manager) {
    const int platform = manager.GetTargetPlatform();
    if (manager.IsDesktopOS()) {
        return kTabletNativeDesktopBase;
    }
    if (platform == ETargetPlatform_IPad) {
        return manager.IsRetinaDevice() ? 1536.0f : 768.0f;
    }
    if (platform == ETargetPlatform_IPhone) {
        return manager.IsLargePhone() ? 1536.0f : 768.0f;
    }
    return 768.0f;
}

} // namespace

float GameManagerBase::GetDesignScreenWidthIPadNative() {
    const float base = TabletNativeBase(*this);
    const Size f = GetFrameSize();
    if (IsPortrait() || f.height <= 0.0f) {
        return base;
    }
    return base * f.width / f.height;
}

float GameManagerBase::GetDesignScreenHeightIPadNative() {
    const float base = TabletNativeBase(*this);
    if (IsLandscape()) {
        return base;
    }
    if (IsFullscreenDesktop()) {
        return GetDesignScreenWidthIPadNative() * 4.0f / 3.0f;
    }
    const Size f = GetFrameSize();
    return f.width > 0.0f ? GetDesignScreenWidthIPadNative() * f.height / f.width : 0.0f;
}

float GameManagerBase::GetSizeScaleFactorIPadNative() {
    const float base = TabletNativeBase(*this);
    const Size f = GetFrameSize();
    if (IsLandscape()) {
        return f.height / base;
    }
    if (IsFullscreenDesktop()) {
        // 1536 * 4 / 3, the page height GetDesignScreenHeightIPadNative gives in this case.
        return f.height / 2048.0f;
    }
    return f.width / base;
}

// --- native metrics -------------------------------------------------------------------------

float GameManagerBase::GetDesignScreenHeightNative() {
    const Size f = GetFrameSize();
    const int platform = GetTargetPlatform();
    if (IsLandscape()) {
        if (IsDesktopOS()) {
            return 1536.0f;
        }
        if (platform == ETargetPlatform_Android) {
            return 768.0f;
        }
        return f.height;
    }
    // Portrait derives the height from the width, while in landscape GetDesignScreenWidthNative
    // derives the width from this height. For a given orientation only one calls the other, so the
    // two can't loop.
    return f.width > 0.0f ? GetDesignScreenWidthNative() * f.height / f.width : 0.0f;
}

float GameManagerBase::GetDesignScreenWidthNative() {
    const Size f = GetFrameSize();
    const int platform = GetTargetPlatform();
    if (platform == ETargetPlatform_IPhone || platform == ETargetPlatform_IPad) {
        // On iPhone and iPad a design unit is one pixel, which is why GetSizeScaleFactorNative
        // returns 1 there.
        return f.width;
    }
    if (IsLandscape()) {
        return f.height > 0.0f ? GetDesignScreenHeightNative() * f.width / f.height : 0.0f;
    }
    return IsDesktopOS() ? 1536.0f : 768.0f;
}

float GameManagerBase::GetSizeScaleFactorNative() {
    const Size f = GetFrameSize();
    const float side = IsLandscape() ? f.height : f.width;
    if (IsDesktopOS()) {
        return side / 1536.0f;
    }
    if (GetTargetPlatform() == ETargetPlatform_Android) {
        return side / 768.0f;
    }
    return 1.0f;
}

// --- chosen metrics -------------------------------------------------------------------------

float GameManagerBase::GetSizeScaleFactor() {
    // The two size methods below use the same selector. All three switches must pick the same
    // family, or design size times scale would no longer fit the frame.
    switch (m_iDesignMetrics) {
    case 3:
        return GetSizeScaleFactorIPad();
    case 4:
        return GetSizeScaleFactorIPadNative();
    default:
        return GetSizeScaleFactorNative();
    }
}

float GameManagerBase::GetDesignScreenWidth() {
    switch (m_iDesignMetrics) {
    case 3:
        return GetDesignScreenWidthIPad();
    case 4:
        return GetDesignScreenWidthIPadNative();
    default:
        return GetDesignScreenWidthNative();
    }
}

float GameManagerBase::GetDesignScreenHeight() {
    switch (m_iDesignMetrics) {
    case 3:
        return GetDesignScreenHeightIPad();
    case 4:
        return GetDesignScreenHeightIPadNative();
    default:
        return GetDesignScreenHeightNative();
    }
}

float GameManagerBase::GetUserInterfaceStart() {
    const float w = GetDesignScreenWidth();
    const float h = GetDesignScreenHeight();
    return IsLandscape() ? (w - h * 4.0f / 3.0f) / 2.0f : (h - w * 4.0f / 3.0f) / 2.0f;
}

float GameManagerBase::GetUserInterfaceEnd() {
    const float longSide = IsLandscape() ? GetDesignScreenWidth() : GetDesignScreenHeight();
    return longSide - GetUserInterfaceStart();
}

float GameManagerBase::GetDesktopPortraitScreenDeltaPosition() {
    if (IsPortrait() && IsFullscreenDesktop()) {
        const Size f = GetFrameSize();
        // Left margin in pixels of the centred 3:4 page: on a 1920x1080 screen the page is 810
        // wide, so (1920 - 810) / 2 = 555.
        return (f.width - f.height * 0.75f) / 2.0f;
    }
    return 0.0f;
}

float GameManagerBase::GetScaleFactor(EScaleFactor factor) {
    switch (factor) {
    case ScaleFactorDefault:
        return GetSizeScaleFactor();
    case ScaleFactorNative:
        return GetSizeScaleFactorNative();
    case ScaleFactorIPad:
        return GetSizeScaleFactorIPad();
    case ScaleFactorIPadNative:
        return GetSizeScaleFactorIPadNative();
    case ScaleFactorNone:
    default:
        return 1.0f;
    }
}

// --- hit tests ------------------------------------------------------------------------------

namespace {

// Builds the node's rectangle in pixels, edges included. Size 100x50, scale 1, anchor 0.5,
// position (200, 100) and k = 2 span x 300 to 500 and y 150 to 250. Rotation and parent transforms
// play no part.
bool PointInNodeRect(const Vec2& point, const Node* node, float k, float shiftX) {
    const Size& size = node->getContentSize();
    const Vec2& anchor = node->getAnchorPoint();
    const float w = size.width * node->getScaleX() * k;
    const float h = size.height * node->getScaleY() * k;
    const float left = node->getPositionX() * k - w * anchor.x + shiftX;
    const float bottom = node->getPositionY() * k - h * anchor.y;
    return point.x >= left && point.x <= left + w && point.y >= bottom && point.y <= bottom + h;
}

} // namespace

bool GameManagerBase::IsPointInSprite(const Vec2& point, Node* sprite, EScaleFactor factor,
                                      bool visibleOnly) {
    if (sprite == nullptr || (visibleOnly && !sprite->isVisible())) {
        return false;
    }
    // On a fullscreen portrait desktop the page is centred, so a sprite lies further right than
    // its design position says.
    const float shift =
        IsPortrait() && IsDesktopOS() ? GetDesktopPortraitScreenDeltaPosition() : 0.0f;
    return PointInNodeRect(point, sprite, GetScaleFactor(factor), shift);
}

bool GameManagerBase::IsPointInMenuItem(const Vec2& point, Node* item, EScaleFactor factor) {
    if (item == nullptr || !item->isVisible()) {
        return false;
    }
    return PointInNodeRect(point, item, GetScaleFactor(factor), 0.0f);
}

void GameManagerBase::GetMousePosition(float& x, float& y) const {
    // No pointer is read; both outputs are still set, so callers get defined values.
    x = 0.0f;
    y = 0.0f;
}
