#pragma once

#include <cstdint>

// Keyframe interpolator: up to four floats animated over time from a list of keys, blended
// by one of five modes, with repeating, back-and-forth or clamped time.
class Ipol {
public:
    struct Key {
        float time;
        // 1 to 4 values carried; 0 for a record made by BeginKeys.
        int32_t dimension;
        // A rotation key holds a quaternion as (x, y, z, w).
        float values[4];
    };

    enum EMode {
        EMode_Hold = 0,
        EMode_Linear = 1,
        EMode_Quaternion = 2,
        EMode_Smooth = 3,
        EMode_Spline = 4
    };
    enum ELoopMode { ELoopMode_Repeat = 1, ELoopMode_BackAndForth = 2 };

    Ipol() = default;
    ~Ipol();
    Ipol(const Ipol&) = delete;
    Ipol& operator=(const Ipol&) = delete;

    // Discards every key, then makes n zeroed records.
    void BeginKeys(int n, int dimension);
    // The next free record; a full array doubles (8 records when empty).
    Key* GetKey();
    Key* AddKey1f(float time, float a);
    Key* AddKey2f(float time, float a, float b);
    Key* AddKey3f(float time, float a, float b, float c);
    Key* AddKey4f(float time, float a, float b, float c, float d);
    // Removing the first key moves the next one to time 0, so the animation still starts there.
    void DeleteKey(int index);
    // Frees the keys and resets mode, loop mode, scale, elapsed time and values; dimension,
    // time offset and the back-and-forth phase stay.
    void Destroy();
    // Copies mode, loop mode, scale and every key of dimension 1 to 4 into target.
    bool Clone(Ipol* target) const;

    // Accepted only within [0, 1].
    void SetTimeOffset(float offset);
    void ComputeElapsedTime(float time, float start, float end);
    // Blends the keys around `time` into GetValues(). False when the first key starts after 0.
    bool Compute(float time);

    void SetMode(int mode) { m_iMode = mode; }
    void SetLoopMode(int loopMode) { m_iLoopMode = loopMode; }
    void SetTimeScale(float scale) { m_fTimeScale = scale; }

    const float* GetValues() const { return m_fValues; }
    float GetValue(int i) const { return m_fValues[i]; }
    int GetDimension() const { return m_iDimension; }
    int GetCapacity() const { return m_iCapacity; }
    int GetCount() const { return m_iCount; }
    const Key* GetKeys() const { return m_pKeys; }
    int GetMode() const { return m_iMode; }
    int GetLoopMode() const { return m_iLoopMode; }
    float GetTimeScale() const { return m_fTimeScale; }
    float GetElapsed() const { return m_fElapsed; }
    float GetTimeOffset() const { return m_fTimeOffset; }
    bool IsRunningBackwards() const { return m_bBackwards; }

private:
    Key* AddKey(float time, int dimension, float a, float b, float c, float d);
    void Blend(int k0, int k1, float h);

    float m_fValues[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    int32_t m_iDimension = 0;
    int32_t m_iCapacity = 0;
    int32_t m_iCount = 0;
    Key* m_pKeys = nullptr;
    int32_t m_iMode = EMode_Linear;
    int32_t m_iLoopMode = ELoopMode_Repeat;
    float m_fTimeScale = 1.0f;
    float m_fElapsed = 0.0f;
    float m_fTimeOffset = 0.0f;
    bool m_bBackwards = false;
};
