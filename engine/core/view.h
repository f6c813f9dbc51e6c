#pragma once

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/core/event_controller.h"
#include "engine/core/event_keyboard.h"
#include "engine/core/event_mouse.h"
#include "engine/core/event_touch.h"

#include <string>
#include <vector>

class EventDispatcher;
class Touch;

// The surface the game is shown on: its frame size in pixels, the design resolution (stored
// for the game to read), the title, and the queue of input events that the front end (or a
// test) feeds between frames. The Director delivers the queue at the start of each frame.
//
// All locations are pixels of the view with y up and the origin at the bottom left; a
// front end whose window reports y down flips it before queueing.
class View : public Ref {
public:
    static constexpr int MAX_TOUCHES = 10;

    static View* create(const std::string& title, const Size& frameSize);
    bool init(const std::string& title, const Size& frameSize);
    ~View() override;

    const Size& getFrameSize() const { return m_frameSize; }
    void setFrameSize(float width, float height);
    void setDesignResolutionSize(float width, float height) { m_designSize = Size(width, height); }
    const Size& getDesignResolutionSize() const { return m_designSize; }
    const std::string& getViewName() const { return m_title; }
    void setViewName(const std::string& title) { m_title = title; }
    // The area of the window that shows the frame, in window pixels; empty when the frame
    // fills the window. The scale maps frame pixels to window pixels.
    const Rect& getViewPortRect() const { return m_viewPort; }
    void setViewPortRect(const Rect& rect) { m_viewPort = rect; }
    float getScaleX() const { return m_fScaleX; }
    float getScaleY() const { return m_fScaleY; }
    void setScale(float scaleX, float scaleY) {
        m_fScaleX = scaleX;
        m_fScaleY = scaleY;
    }
    // Front ends with a window answer whether it is still open; a closed view ends the loop.
    bool isOpen() const { return m_bOpen; }
    void setOpen(bool open) { m_bOpen = open; }

    // --- input queue ------------------------------------------------------------------------
    // A begin with an id that is already down is taken as a move; moves and ends of an id
    // that is not down are dropped, as are new touches beyond MAX_TOUCHES.
    void handleTouchesBegin(int id, float x, float y);
    void handleTouchesMove(int id, float x, float y);
    void handleTouchesEnd(int id, float x, float y);
    void handleTouchesCancel(int id, float x, float y);
    void handleMouseDown(EventMouse::MouseButton button, float x, float y);
    void handleMouseUp(EventMouse::MouseButton button, float x, float y);
    void handleMouseMove(float x, float y);
    void handleMouseScroll(float x, float y, float scrollX, float scrollY);
    void handleKeyPressed(EventKeyboard::KeyCode key);
    void handleKeyReleased(EventKeyboard::KeyCode key);
    void handleControllerButtonPressed(int controllerId, int button);
    void handleControllerButtonReleased(int controllerId, int button);
    void handleControllerAxis(int controllerId, int axis, float value);
    void handleControllerConnected(int controllerId);
    void handleControllerDisconnected(int controllerId);

    size_t getQueuedEventCount() const { return m_queue.size(); }
    // Delivers every queued event in arrival order and empties the queue.
    void dispatchQueuedEvents(EventDispatcher* dispatcher);
    // Cancels the touches that are down (at the end of a run or when the window loses focus).
    void cancelAllTouches(EventDispatcher* dispatcher);

private:
    enum class Kind : uint8_t {
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        MouseDown,
        MouseUp,
        MouseMove,
        MouseScroll,
        KeyPressed,
        KeyReleased,
        ButtonPressed,
        ButtonReleased,
        Axis,
        Connected,
        Disconnected
    };
    struct Queued {
        Kind kind;
        int id;     // touch id, mouse button, key code, controller id
        int detail; // controller button or axis
        float x, y;
        float a, b; // scroll amounts, axis value
    };

    void push(const Queued& event);
    Touch* findTouch(int id) const;
    void deliverTouch(EventDispatcher* dispatcher, const Queued& event);

    Size m_frameSize;
    Size m_designSize;
    Rect m_viewPort;
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
    std::string m_title;
    bool m_bOpen = true;
    std::vector<Queued> m_queue;
    std::vector<Queued> m_delivering;
    Touch* m_touches[MAX_TOUCHES] = {};
    bool m_touchDown[MAX_TOUCHES] = {};
    EventTouch m_touchEvent;
    EventMouse m_mouseEvent;
    EventKeyboard m_keyEvent;
    EventController m_controllerEvent;
};
