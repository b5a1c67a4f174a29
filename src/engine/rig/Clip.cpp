/*
 * Samples keyframed clips into bone poses and applies them to objects. A ClipTrack evaluates its
 * curves into a BonePose, whose empty channels mean not keyed, and Clip supplies the time and the
 * bone for each track. Clip::Sample poses a whole skeleton directly, without the blending or bone
 * cache of Animator.
 */
#include "engine/rig/Clip.h"

#include "engine/assets/Codecs.h"
#include "engine/base/Error.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

// Relies on ClipTrack::Validate, which admits either no curves or exactly three.
std::optional<Vec3> SampleAxes(const std::vector<Curve>& curves, float time) {
    if (curves.empty()) return std::nullopt;
    return Vec3(curves[0].Evaluate(time), curves[1].Evaluate(time), curves[2].Evaluate(time));
}

}  // namespace

void BonePose::ApplyTo(Object& bone) const {
    if (Position) bone.SetLocalPosition(*Position);
    if (Rotation) bone.SetLocalRotation(*Rotation);
    if (Scale) bone.SetLocalScale(*Scale);
}

void ClipTrack::Describe(Fields<ClipTrack>& fields) {
    fields("Position", &ClipTrack::Position)("Rotation", &ClipTrack::Rotation)("Scale", &ClipTrack::Scale);
}

void ClipTrack::Validate(const JsonReader& source) const {
    source.Require(Position.empty() || Position.size() == 3, "Position", "needs three curves, for x, y and z");
    source.Require(Rotation.empty() || Rotation.size() == 3, "Rotation", "needs three curves, for x, y and z");
    source.Require(Scale.empty() || Scale.size() == 3, "Scale", "needs three curves, for x, y and z");
}

BonePose ClipTrack::Sample(float time) const {
    BonePose pose{SampleAxes(Position, time), std::nullopt, SampleAxes(Scale, time)};
    // The curves are evaluated as degrees and only the result becomes a quaternion.
    if (const auto degrees = SampleAxes(Rotation, time)) pose.Rotation = Euler(*degrees);
    return pose;
}

void Clip::Describe(Fields<Clip>& fields) {
    fields("Length", &Clip::Length)("IsLooping", &Clip::IsLooping)("Tracks", &Clip::Tracks);
}

void Clip::Validate(const JsonReader& source) const { source.Require(Length > 0, "Length", "must be above 0"); }

float Clip::LocalTime(float seconds) const {
    // NaN and infinity fall back to the start of the clip. Otherwise, with Length 2, 5 s becomes 1
    // when looping and 2 when not.
    if (!std::isfinite(seconds)) return 0;
    return IsLooping ? Repeat(seconds, Length) : std::clamp(seconds, 0.0f, Length);
}

void Clip::Sample(Object& root, float seconds) const {
    const float time = LocalTime(seconds);
    // Tracks are applied in path order, so when a bone is missing the earlier ones have already
    // been posed.
    for (const auto& [path, track] : Tracks) track.Sample(time).ApplyTo(FindBone(root, path));
}

Object& FindBone(Object& root, std::string_view path) {
    // An empty path means the root itself.
    Object* bone = path.empty() ? &root : root.FindObject(path);
    if (!bone) throw Error("{} has no bone {}", root.Path(), path);
    return *bone;
}

}  // namespace Engine
