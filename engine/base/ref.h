#pragma once

#include <cstddef>
#include <vector>

// Reference-counted engine object. A new object starts with one reference; autorelease()
// hands that reference to the pool, which gives it up when it drains at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return m_uReferenceCount; }

protected:
    Ref() = default;

private:
    unsigned int m_uReferenceCount = 1;
};

// Objects handed over by autorelease(); drained once per frame by the Director.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();
    void addObject(Ref* object);
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
    std::vector<Ref*> m_draining;
};

// Helper for the create() idiom: new T, init(args...), autorelease; null when init fails.
template <typename T, typename... Args> T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (object->init(static_cast<Args&&>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// Points `slot` at `value`, keeping one reference: retains the new object, then releases the
// old one (in that order, so assigning the object already held is safe). Either may be null.
template <typename T> void setRetained(T*& slot, T* value) {
    if (value != nullptr)
        value->retain();
    if (slot != nullptr)
        slot->release();
    slot = value;
}
