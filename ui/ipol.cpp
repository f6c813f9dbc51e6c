/*
 * Keeps a growable array of keys and blends the two around a given time into m_fValues. Compute
 * scales the key times, lets ComputeElapsedTime wrap the time by the loop mode, finds the segment
 * and hands it to Blend. Keys must be added in rising time order, since nothing here sorts them,
 * and the first may not start after 0 or Compute gives up.
 */
#include "ui/ipol.h"

#include "math/my_quaternion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

Ipol::~Ipol() {
    delete[] m_pKeys;
}

// The n records count as present at once, so GetKey appends behind them: after n = 3 it returns
// index 3 and the capacity grows to 6. With n of 0 or less the list is just emptied.
void Ipol::BeginKeys(int n, int dimension) {
    delete[] m_pKeys;
    m_pKeys = nullptr;
    m_iCapacity = m_iCount = 0;
    if (n > 0) {
        m_pKeys = new Key[n]();
        m_iCapacity = m_iCount = n;
    }
    m_iDimension = dimension;
}

// The pointer is good only until the array next grows or is freed, because growing moves the keys
// to new memory.
Ipol::Key* Ipol::GetKey() {
    if (m_iCount == m_iCapacity) {
        int capacity = m_iCapacity > 0 ? 2 * m_iCapacity : 8;
        Key* keys = new Key[capacity]();
        if (m_iCount > 0)
            std::memcpy(keys, m_pKeys, sizeof(Key) * m_iCount);
        delete[] m_pKeys;
        m_pKeys = keys;
        m_iCapacity = capacity;
    }
    // The slot may still hold a key that DeleteKey moved down or dropped, so it is cleared before
    // use.
    Key* key = &m_pKeys[m_iCount++];
    *key = Key();
    return key;
}

// The dimension of the last key added becomes that of the whole object. Blend works on all four
// floats whatever the dimension, hence the zeros for unused ones.
Ipol::Key* Ipol::AddKey(float time, int dimension, float a, float b, float c, float d) {
    Key* key = GetKey();
    key->time = time;
    key->dimension = dimension;
    key->values[0] = a;
    key->values[1] = b;
    key->values[2] = c;
    key->values[3] = d;
    m_iDimension = dimension;
    return key;
}

Ipol::Key* Ipol::AddKey1f(float time, float a) {
    return AddKey(time, 1, a, 0.0f, 0.0f, 0.0f);
}
Ipol::Key* Ipol::AddKey2f(float time, float a, float b) {
    return AddKey(time, 2, a, b, 0.0f, 0.0f);
}
Ipol::Key* Ipol::AddKey3f(float time, float a, float b, float c) {
    return AddKey(time, 3, a, b, c, 0.0f);
}
Ipol::Key* Ipol::AddKey4f(float time, float a, float b, float c, float d) {
    return AddKey(time, 4, a, b, c, d);
}

void Ipol::DeleteKey(int index) {
    if (index < 0 || index >= m_iCount)
        return;
    // Deleting the only key goes through Destroy, so mode, loop mode and time scale fall back to
    // their defaults too.
    if (m_iCount == 1) {
        Destroy();
        return;
    }
    std::memmove(&m_pKeys[index], &m_pKeys[index + 1], sizeof(Key) * (m_iCount - index - 1));
    --m_iCount;
    // Keys at 0, 2 and 5 become 0 and 5, so the first segment now lasts 5 instead of 3. Left at 2,
    // the first key would make Compute return false.
    if (index == 0)
        m_pKeys[0].time = 0.0f;
}

void Ipol::Destroy() {
    delete[] m_pKeys;
    m_pKeys = nullptr;
    m_iCapacity = m_iCount = 0;
    m_iMode = EMode_Linear;
    m_iLoopMode = ELoopMode_Repeat;
    m_fTimeScale = 1.0f;
    m_fElapsed = 0.0f;
    std::fill(m_fValues, m_fValues + 4, 0.0f);
}

bool Ipol::Clone(Ipol* target) const {
    if (!target)
        return false;
    // Destroying the target first would lose the keys being copied.
    if (target == this)
        return true;
    // The target's time offset survives this and is not copied; its dimension follows from the
    // keys added below.
    target->Destroy();
    target->m_iMode = m_iMode;
    target->m_iLoopMode = m_iLoopMode;
    target->m_fTimeScale = m_fTimeScale;
    for (int i = 0; i < m_iCount; ++i) {
        const Key& k = m_pKeys[i];
        const float* v = k.values;
        switch (k.dimension) {
        case 1:
            target->AddKey1f(k.time, v[0]);
            break;
        case 2:
            target->AddKey2f(k.time, v[0], v[1]);
            break;
        case 3:
            target->AddKey3f(k.time, v[0], v[1], v[2]);
            break;
        case 4:
            target->AddKey4f(k.time, v[0], v[1], v[2], v[3]);
            break;
        default:
            break;
        }
    }
    return true;
}

// A value outside the range, or NaN, leaves the old offset in place.
void Ipol::SetTimeOffset(float offset) {
    if (offset >= 0.0f && offset <= 1.0f)
        m_fTimeOffset = offset;
}

// The offset shifts the time by a share of the span, then the loop mode wraps it. With start 0,
// end 4 and offset 0.25, time 4 gives e = 5, q = 1.25 and wrapped = 1. Repeat answers 1; back and
// forth is on its second, backward leg and answers 4 - 1 = 3. Any other loop mode leaves e
// unwrapped, for Compute to clamp.
void Ipol::ComputeElapsedTime(float time, float start, float end) {
    float e = time + (end - start) * m_fTimeOffset;
    m_fElapsed = e;
    float period = end;
    // Without a positive period there is nothing to wrap into.
    if (period <= 0.0f)
        return;
    float q = e / period;
    float wrapped = e - std::floor(q) * period;
    if (m_iLoopMode == ELoopMode_Repeat) {
        m_fElapsed = wrapped;
    } else if (m_iLoopMode == ELoopMode_BackAndForth) {
        // Parity of ceil(q) without converting to an integer, which large times overflow.
        bool forward = std::fmod(std::ceil(q), 2.0f) != 0.0f;
        m_fElapsed = forward ? wrapped : period - wrapped;
        m_bBackwards = !forward;
    }
}

bool Ipol::Compute(float time) {
    // One key makes no segment, so the values stay as they were.
    if (m_iCount < 2)
        return true;
    // Key times are stored unscaled and multiplied on each use: at scale 2, a key at 3 is reached
    // at 6.
    float start = m_fTimeScale * m_pKeys[0].time;
    float end = m_fTimeScale * m_pKeys[m_iCount - 1].time;
    ComputeElapsedTime(time, start, end);
    if (end <= 0.0f)
        return true;
    // Written so that a NaN time lands on the start instead of slipping through both tests.
    if (!(m_fElapsed >= start))
        m_fElapsed = start;
    else if (m_fElapsed >= end)
        m_fElapsed = end - 0.0001f;
    if (m_pKeys[0].time > 0.0f)
        return false;

    // Finds the first key later than the elapsed time. With keys at 0, 2 and 5 and elapsed 3, k1
    // is 2 and h = (3 - 2) / (5 - 2), a third. A time exactly on an inner key starts the segment
    // after it, with h = 0.
    int k1 = 1;
    while (k1 < m_iCount && m_fTimeScale * m_pKeys[k1].time <= m_fElapsed)
        ++k1;
    float h = 1.0f;
    if (k1 == m_iCount) {
        // Large end times swallow the 0.0001 step back in float precision: stay on the last
        // segment at its end instead of reading past the keys.
        k1 = m_iCount - 1;
    } else {
        float s0 = m_fTimeScale * m_pKeys[k1 - 1].time;
        float s1 = m_fTimeScale * m_pKeys[k1].time;
        if (s1 > s0)
            h = std::clamp((m_fElapsed - s0) / (s1 - s0), 0.0f, 1.0f);
    }
    Blend(k1 - 1, k1, h);
    return true;
}

void Ipol::Blend(int k0, int k1, float h) {
    const Key& a = m_pKeys[k0];
    const Key& b = m_pKeys[k1];
    float h2 = h * h;
    float h3 = h2 * h;
    switch (m_iMode) {
    case EMode_Hold:
        // Ignores h. The later key only marks where the segment ends.
        std::copy(a.values, a.values + 4, m_fValues);
        break;
    case EMode_Linear:
        for (int i = 0; i < 4; ++i)
            m_fValues[i] = a.values[i] + (b.values[i] - a.values[i]) * h;
        break;
    case EMode_Quaternion: {
        // The constructor takes w first while keys store it last, so the indices run 3, 0, 1, 2;
        // the result is put back in key order.
        MyQuaternion q0(a.values[3], a.values[0], a.values[1], a.values[2]);
        MyQuaternion q1(b.values[3], b.values[0], b.values[1], b.values[2]);
        MyQuaternion q = MyQuaternion::Slerp(h, q0, q1);
        m_fValues[0] = q.x;
        m_fValues[1] = q.y;
        m_fValues[2] = q.z;
        m_fValues[3] = q.w;
        break;
    }
    case EMode_Smooth:
        // The two weights add up to 1 and are flat at both ends, so motion eases in and out of
        // each key. At h = 0.25 they are 0.84375 and 0.15625.
        for (int i = 0; i < 4; ++i)
            m_fValues[i] = (2.0f * h3 - 3.0f * h2 + 1.0f) * a.values[i] +
                           (3.0f * h2 - 2.0f * h3) * b.values[i];
        break;
    case EMode_Spline: {
        // Cubic Hermite with tangents from the neighbours; past either end the neighbour is
        // mirrored at the same spacing and holds the end value.
        bool first = k0 == 0;
        bool last = k1 == m_iCount - 1;
        float t0 = a.time;
        float t1 = b.time;
        float tp = first ? t0 - (t1 - t0) : m_pKeys[k0 - 1].time;
        float tn = last ? t1 + (t1 - t0) : m_pKeys[k1 + 1].time;
        // Unscaled key times will do here, since the tangents use only ratios of spacings.
        float w = t0 - tp;
        float A = t1 - t0;
        float B = tn - t1;
        float h00 = 2.0f * h3 - 3.0f * h2 + 1.0f;
        float h01 = 3.0f * h2 - 2.0f * h3;
        float h10 = h3 - 2.0f * h2 + h;
        float h11 = h3 - h2;
        // With even spacing each tangent is half the difference between the values on either side
        // of its key. For values 0, 10, 30, 40 both are 15, and h = 0.5 between 10 and 30 gives 5
        // + 15 + 1.875 - 1.875 = 20.
        for (int i = 0; i < 4; ++i) {
            float y0 = a.values[i];
            float y1 = b.values[i];
            float yp = first ? y0 : m_pKeys[k0 - 1].values[i];
            float yn = last ? y1 : m_pKeys[k1 + 1].values[i];
            // Coinciding key times leave no spacing to scale by: a flat tangent.
            float m0 = w != 0.0f ? (y1 - yp) * A / (2.0f * w) : 0.0f;
            float m1 = A != 0.0f ? (yn - y0) * B / (2.0f * A) : 0.0f;
            m_fValues[i] = h00 * y0 + h01 * y1 + h10 * m0 + h11 * m1;
        }
        break;
    }
    // SetMode takes any int; an unknown mode leaves the last values standing.
    default:
        break;
    }
}
