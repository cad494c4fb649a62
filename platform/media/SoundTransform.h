#pragma once

namespace platform {

// Volume and pan of a channel or of the whole mixer. Volume 1 is the sound's own level; larger
// values amplify (the sum is clipped at the output). Pan runs from -1 (left only) to 1 (right only).
class SoundTransform {
  public:
    explicit SoundTransform(double volume = 1, double pan = 0);

    double volume() const { return volume_; }
    // Negative volumes act as 0; a value that is not a finite number is ignored.
    void setVolume(double v);
    double pan() const { return pan_; }
    // Clamped to [-1, 1]; a value that is not a number is ignored.
    void setPan(double p);

    // Gains of the left and right output: balance, so pan 0 leaves both sides at full volume and
    // pan 0.5 halves the right side.
    double leftGain() const { return volume_ * (pan_ > 0 ? 1 - pan_ : 1); }
    double rightGain() const { return volume_ * (pan_ < 0 ? 1 + pan_ : 1); }

    bool operator==(const SoundTransform&) const = default;

  private:
    double volume_ = 1;
    double pan_ = 0;
};

}  // namespace platform
