#pragma once
// ADSR amplitude envelope: linear attack, exponential decay to the sustain level, and a
// release that eases to exactly zero, so every note ends silently.

#include <cstddef>

namespace gb {

struct Envelope {
    float attack = 0.005f;  // seconds from 0 to 1
    float decay = 0.1f;     // seconds to settle (within about 2 %) at the sustain level
    float sustain = 0.0f;   // level held while the note is held, 0..1
    float release = 0.05f;  // seconds from gate-off to silence

    /// Frames a note held for `gateSeconds` lasts, release included.
    size_t Frames(float gateSeconds) const;
    /// Writes the envelope of a note held `gateSeconds` into out[0..Frames(gateSeconds)).
    void Render(float* out, float gateSeconds) const;

    /// The envelope of one note written a part at a time: the parts joined are Render's frames.
    class Run {
    public:
        Run(const Envelope& env, float gateSeconds);
        /// Writes the next `n` frames (no more than are left).
        void Render(float* out, size_t n);

    private:
        size_t att_, gate_, rel_, i_ = 0;
        float sustain_, k_, level_ = 0, over_;
    };

    static Envelope Pluck(float decay, float release = 0.03f) {
        return {0.002f, decay, 0, release};
    }
};

}  // namespace gb
