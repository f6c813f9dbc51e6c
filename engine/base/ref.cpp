#include "engine/base/ref.h"

#include <algorithm>
#include <cassert>

Ref::~Ref() = default;

void Ref::retain() {
    ++m_uReferenceCount;
}

void Ref::release() {
    assert(m_uReferenceCount > 0);
    if (--m_uReferenceCount == 0)
        delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object) {
    m_objects.push_back(object);
}

void AutoreleasePool::clear() {
    // Releasing may autorelease more objects; those wait for the next drain. Swapping into a
    // kept vector keeps the capacity of both, so a steady frame does not allocate here.
    m_draining.swap(m_objects);
    for (Ref* object : m_draining)
        object->release();
    m_draining.clear();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}
