/*
 * Turns the "ar" block of a device profile into an ArProfile and rejects what does not fit.
 * FromJson walks the block's entries and gives each to the reader for its kind; those readers use
 * ArBlockReader for type, range and key checks. The first problem throws, so a caller gets a
 * complete profile or none. Optional entries that are absent keep the defaults of the structs.
 */
#include "platform/desktop/ar/ArProfile.h"

#include <cmath>
#include <set>
#include <stdexcept>

namespace wl {

namespace {

// Reads one part of the block; every complaint names where it is.
class ArBlockReader {
public:
    explicit ArBlockReader(std::string origin) : origin_(std::move(origin)) {}

    // Builds messages such as: device profile X: ar: plane "table" needs a "center". As it never
    // returns, code after a failed check can rely on what was checked.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw std::runtime_error("device profile " + origin_ + ": ar: " + where + " " + what);
    }
    // Turns a misspelt entry into an error instead of silently keeping the default. obj must
    // already be known to be an object, since key() does not work on other values.
    void OnlyKeys(const nlohmann::json& obj, const std::string& where,
                  std::initializer_list<const char*> keys) const {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool known = false;
            for (const char* k : keys) known = known || it.key() == k;
            if (!known) Fail(where, "has an unknown entry \"" + it.key() + "\"");
        }
    }
    // Both bounds are allowed. NaN would pass the two comparisons, so isfinite is tested first,
    // and the range is checked on the double before it is narrowed to float.
    float Number(const nlohmann::json& j, const std::string& where, double lo, double hi) const {
        if (!j.is_number()) Fail(where, "must be a number");
        const double v = j.get<double>();
        if (!std::isfinite(v) || v < lo || v > hi)
            Fail(where, "must lie between " + Text(lo) + " and " + Text(hi));
        return static_cast<float>(v);
    }
    // The limit applies to each component on both sides: with 360, each may run from -360 to 360.
    Vector3 Vec3(const nlohmann::json& j, const std::string& where, double limit) const {
        if (!j.is_array() || j.size() != 3) Fail(where, "must be [x, y, z]");
        return {Number(j[0], where, -limit, limit), Number(j[1], where, -limit, limit),
                Number(j[2], where, -limit, limit)};
    }
    // The lower bound of 0.01 keeps zero and negative sizes out.
    Vector2 Size(const nlohmann::json& j, const std::string& where) const {
        if (!j.is_array() || j.size() != 2) Fail(where, "must be [size x, size z]");
        return {Number(j[0], where, 0.01, ArProfile::kMaxMetres),
                Number(j[1], where, 0.01, ArProfile::kMaxMetres)};
    }

private:
    // to_string writes six decimals, so 0.01 comes as "0.010000" and is cut to "0.01". For 1000
    // the cutting stops at the point, which keeps the zeros of the whole number, and the point is
    // then removed.
    static std::string Text(double v) {
        std::string s = std::to_string(v);
        while (s.size() > 1 && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    std::string origin_;
};

ArProfile::Camera ReadCamera(const nlohmann::json& j, const ArBlockReader& r) {
    ArProfile::Camera cam;
    if (!j.is_object()) r.Fail("\"camera\"", "must be an object");
    r.OnlyKeys(j, "\"camera\"", {"position", "rotation", "fieldOfView", "picture", "video", "device"});
    // contains() comes before each lookup because operator[] on a const json object must not be
    // used with a missing key.
    if (j.contains("position")) cam.position = r.Vec3(j["position"], "camera \"position\"", ArProfile::kMaxMetres);
    if (j.contains("rotation")) cam.rotation = r.Vec3(j["rotation"], "camera \"rotation\"", 360);
    if (j.contains("fieldOfView"))
        cam.fieldOfView = r.Number(j["fieldOfView"], "camera \"fieldOfView\"", 10, 150);
    // Counts the source kinds given; the second one found fails, so "picture" together with
    // "device" is refused. With none, cam.source keeps its default.
    int sources = 0;
    for (const char* kind : {"picture", "video", "device"}) {
        if (!j.contains(kind)) continue;
        const std::string where = std::string("camera \"") + kind + "\"";
        if (++sources > 1) r.Fail("\"camera\"", "takes one of \"picture\", \"video\", \"device\"");
        if (!j[kind].is_string()) r.Fail(where, "must be a file name");
        std::string error;
        auto source = CameraSource::OfKind(kind, j[kind].get<std::string>(), error);
        if (!source) r.Fail(where, "does not fit: " + error);
        cam.source = *source;
    }
    return cam;
}

SimulatedPlane ReadPlane(const nlohmann::json& j, size_t index, const ArBlockReader& r) {
    // Errors name the plane by its index until the id has been checked, and by the id from then
    // on.
    std::string where = "plane " + std::to_string(index);
    if (!j.is_object()) r.Fail(where, "must be an object");
    SimulatedPlane p;
    // The order matters: the entry must exist before it is looked up, and be a string before get
    // reads it as one.
    if (!j.contains("id") || !j["id"].is_string() || !ArProfile::IsPlaneId(j["id"].get<std::string>()))
        r.Fail(where, "needs an \"id\" of 1 to 64 letters, digits, '_', '-' or '.'");
    p.id = j["id"].get<std::string>();
    where = "plane \"" + p.id + "\"";
    r.OnlyKeys(j, where, {"id", "center", "size", "appear", "grow", "estimated"});
    if (!j.contains("center")) r.Fail(where, "needs a \"center\"");
    p.center = r.Vec3(j["center"], where + " \"center\"", ArProfile::kMaxMetres);
    if (!j.contains("size")) r.Fail(where, "needs a \"size\"");
    // Both sizes start out equal, so a plane without "grow" ends at the size it began with.
    p.size = p.grownSize = r.Size(j["size"], where + " \"size\"");
    if (j.contains("appear")) p.appear = r.Number(j["appear"], where + " \"appear\"", 0, ArProfile::kMaxSeconds);
    if (j.contains("grow")) {
        const nlohmann::json& g = j["grow"];
        // "grow" needs both entries. The grown size is not compared with the first one, so it may
        // also be smaller.
        if (!g.is_object() || !g.contains("size") || !g.contains("seconds"))
            r.Fail(where + " \"grow\"", "must be {\"size\": [sx, sz], \"seconds\": s}");
        r.OnlyKeys(g, where + " \"grow\"", {"size", "seconds"});
        p.grownSize = r.Size(g["size"], where + " \"grow\" \"size\"");
        p.growSeconds = r.Number(g["seconds"], where + " \"grow\" \"seconds\"", 0.01, ArProfile::kMaxSeconds);
    }
    if (j.contains("estimated")) {
        if (!j["estimated"].is_boolean()) r.Fail(where + " \"estimated\"", "must be true or false");
        p.estimated = j["estimated"].get<bool>();
    }
    return p;
}

// A single string becomes a list of one, so Set sees just one form. An empty list passes here and
// is refused by Set, as are answers the key does not take.
std::vector<std::string> Answers(const nlohmann::json& j, const std::string& key,
                                 const ArBlockReader& r) {
    std::vector<std::string> out;
    if (j.is_string()) out.push_back(j.get<std::string>());
    else if (j.is_array())
        for (const auto& e : j) {
            if (!e.is_string()) r.Fail("\"" + key + "\"", "must be an answer or a list of answers");
            out.push_back(e.get<std::string>());
        }
    else r.Fail("\"" + key + "\"", "must be an answer or a list of answers");
    return out;
}

}  // namespace

// Plain ASCII ranges keep the result independent of the locale; an accented letter in UTF-8 is
// refused, as its bytes fall outside them.
bool ArProfile::IsPlaneId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

ArProfile ArProfile::FromJson(const nlohmann::json& block, const std::string& origin) {
    ArProfile p;
    if (block.is_null()) return p;
    const ArBlockReader r(origin);
    if (!block.is_object()) r.Fail("the block", "must be an object");
    for (auto it = block.begin(); it != block.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        if (key == "camera") {
            p.camera = ReadCamera(v, r);
        } else if (key == "planes") {
            if (!v.is_array()) r.Fail("\"planes\"", "must be a list");
            std::set<std::string> ids;
            for (size_t i = 0; i < v.size(); ++i) {
                SimulatedPlane plane = ReadPlane(v[i], i, r);
                // insert reports false in second when the id is already there, so two planes
                // cannot share one.
                if (!ids.insert(plane.id).second) r.Fail("plane \"" + plane.id + "\"", "is given twice");
                p.planes.push_back(std::move(plane));
            }
        } else if (key == "points") {
            if (!v.is_array()) r.Fail("\"points\"", "must be a list of [x, y, z]");
            for (size_t i = 0; i < v.size(); ++i)
                p.points.push_back(r.Vec3(v[i], "point " + std::to_string(i), kMaxMetres));
        } else if (ArOutcomes::FindKey(key)) {
            std::string error;
            if (!p.outcomes.Set(key, Answers(v, key, r), error)) r.Fail("\"" + key + "\"", error);
        } else {
            r.Fail("the block", "has an unknown entry \"" + key + "\" (camera, planes, points, " +
                                    ArOutcomes::KeyList() + ")");
        }
    }
    return p;
}

}  // namespace wl
