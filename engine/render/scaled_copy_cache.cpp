#include "engine/render/scaled_copy_cache.h"

#include <algorithm>

void ScaledCopyCache::beginFrame() {
    ++m_uFrame;
    std::copy(m_seen, m_seen + m_iSeen, m_seenBefore);
    m_iSeenBefore = m_iSeen;
    m_iSeen = 0;
}

int ScaledCopyCache::find(const Key& key) {
    const bool scaled = key.du != 65536 || key.dv != 65536;
    const size_t pixels = static_cast<size_t>(key.width) * static_cast<size_t>(key.height);
    if (!scaled || key.texture == 0 || key.du == 0 || key.dv == 0 || pixels < kMinPixels ||
        pixels * 4 > kMaxBytes)
        return -1;
    for (int s = 0; s < kSlots; ++s) {
        if (m_slots[s].used && m_slots[s].key == key) {
            m_slots[s].lastFrame = m_uFrame;
            return s;
        }
    }
    // A copy only for what stays: drawn last frame too (not a zoom running).
    if (m_iSeen < kSeen && std::find(m_seen, m_seen + m_iSeen, key) == m_seen + m_iSeen)
        m_seen[m_iSeen++] = key;
    if (std::find(m_seenBefore, m_seenBefore + m_iSeenBefore, key) == m_seenBefore + m_iSeenBefore)
        return -1;
    // A free slot, else the one unused longest (never one drawn this frame).
    int pick = -1;
    for (int s = 0; s < kSlots; ++s) {
        const Slot& slot = m_slots[s];
        if (!slot.used) {
            pick = s;
            break;
        }
        if (slot.lastFrame != m_uFrame && (pick < 0 || slot.lastFrame < m_slots[pick].lastFrame))
            pick = s;
    }
    if (pick < 0)
        return -1;
    Slot& slot = m_slots[pick];
    slot.key = key;
    slot.used = true;
    slot.lastFrame = m_uFrame;
    slot.texels.resize(pixels);
    slot.rows.assign(static_cast<size_t>(key.height), 0);
    return pick;
}

ScaledCopyCache::Row ScaledCopyCache::row(int slotIndex, int y, const Texels& source) {
    Slot& slot = m_slots[slotIndex];
    const Key& key = slot.key;
    uint32_t* out = slot.texels.data() + static_cast<size_t>(y) * key.width;
    uint8_t& state = slot.rows[static_cast<size_t>(y)];
    if (state == 0) {
        // Past the texture's edge its edge texels stretch, as when drawing straight from it.
        const int64_t v = key.v + key.dv * y;
        const int ty = static_cast<int>(std::clamp<int64_t>(v >> 16, 0, source.height - 1));
        const uint32_t* in = source.texels + static_cast<size_t>(ty) * source.width;
        uint32_t opaque = 0xFF000000u;
        int64_t u = key.u;
        for (int x = 0; x < key.width; ++x, u += key.du) {
            const uint32_t t = in[std::clamp<int64_t>(u >> 16, 0, source.width - 1)];
            opaque &= t;
            out[x] = t;
        }
        // For a B, G, R, A target: its opaque rows are then copied as they are.
        if (key.swapped)
            for (int x = 0; x < key.width; ++x)
                out[x] = (out[x] & 0xFF00FF00u) | ((out[x] << 16 | out[x] >> 16) & 0x00FF00FFu);
        state = opaque == 0xFF000000u ? 2 : 1;
    }
    return Row{out, state == 2};
}

void ScaledCopyCache::forget(uint64_t texture) {
    // Its storage goes too: a texture goes away or lets go of its pixels when a world or a menu
    // is left, not from one frame to the next, so this costs no steady frame an allocation.
    for (Slot& slot : m_slots)
        if (slot.used && slot.key.texture == texture) {
            slot.used = false;
            slot.texels = std::vector<uint32_t>();
            slot.rows = std::vector<uint8_t>();
        }
    auto gone = [texture](const Key& k) { return k.texture == texture; };
    m_iSeen = static_cast<int>(std::remove_if(m_seen, m_seen + m_iSeen, gone) - m_seen);
    m_iSeenBefore = static_cast<int>(
        std::remove_if(m_seenBefore, m_seenBefore + m_iSeenBefore, gone) - m_seenBefore);
}
