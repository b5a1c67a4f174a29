#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Math.h"

namespace Engine {

class JsonReader;
class Object;
template <class T>
class Fields;

/// A local pose of one bone at one time; what a track does not key stays as it is.
struct BonePose {
    std::optional<Vec3> Position;
    std::optional<Quat> Rotation;
    std::optional<Vec3> Scale;

    void ApplyTo(Object& bone) const;
};

/// The keys of one bone. Each of the three is either empty or three curves, for x, y and z; rotation is in Euler
/// degrees, so that a turn of more than 180 degrees between two keys goes the long way as written.
struct ClipTrack {
    static void Describe(Fields<ClipTrack>& fields);
    void Validate(const JsonReader& source) const;

    BonePose Sample(float time) const;

    std::vector<Curve> Position;
    std::vector<Curve> Rotation;
    std::vector<Curve> Scale;
};

/// Keyframed motion of a skeleton, a `.clip.json` asset. Tracks are named by the path of their bone from the
/// object that plays the clip, so one clip serves every skin built on that skeleton.
struct Clip {
    static constexpr std::string_view Suffixes[] = {".clip.json"};
    static void Describe(Fields<Clip>& fields);
    void Validate(const JsonReader& source) const;

    /// Seconds in 0..Length, wrapped when looping and held at the end otherwise.
    float LocalTime(float seconds) const;
    /// Poses the bones below `root` at once, at `seconds` into the clip. Throws for a bone that is not there.
    void Sample(Object& root, float seconds) const;

    float Length = 1;  ///< Seconds, above 0.
    bool IsLooping = false;
    std::map<std::string, ClipTrack, std::less<>> Tracks;
};

/// The bone at `path` below `root`; throws naming both when there is none.
Object& FindBone(Object& root, std::string_view path);

}  // namespace Engine
