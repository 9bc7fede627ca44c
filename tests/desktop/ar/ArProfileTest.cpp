/*
 * Checks how the ar block of a device profile is read, refused and put to use. FromJson turns the
 * block into camera, planes, points and outcomes, filling in defaults for what is absent, and
 * throws a runtime_error naming the bad entry. The later tests follow the same data further:
 * through DeviceProfile, which reads the block as part of its document, and into ArSimulation,
 * which opens the camera source. A badly formed entry therefore fails on reading, but an
 * unreadable picture only when the simulation is built.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/desktop/ar/ArProfile.h"
#include "platform/desktop/ar/ArSimulation.h"
#include "platform/desktop/device/DeviceProfile.h"
#include "tests/support/MediaFiles.h"

namespace wl::test {
namespace {

using nlohmann::json;

// Gives the message of the refusal, or an empty string if the block was accepted. An accepted
// block thus fails the search for the expected text in the caller. Exceptions of other types are
// not caught and fail the test themselves.
std::string ErrorOf(const json& block) {
    try {
        ArProfile::FromJson(block, "t.json");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(ArProfileTest, ReadsTheWholeBlock) {
    const ArProfile p = ArProfile::FromJson(
        {{"camera",
          {{"position", {0.1, 1.2, -0.5}}, {"rotation", {40, 10, 0}}, {"fieldOfView", 55},
           {"video", "clips/room.mp4"}}},
         {"planes",
          {{{"id", "table"}, {"center", {0, 0.7, 0.4}}, {"size", {0.3, 0.2}}, {"appear", 1.5},
            {"grow", {{"size", {1.2, 0.8}}, {"seconds", 2}}}},
           {{"id", "floor.2"}, {"center", {0, 0, 0}}, {"size", {3, 3}}, {"estimated", true}}}},
         {"points", {{0, 0.7, 0.5}}},
         {"availability", "needs-install"},
         {"maker-install", {"install-requested", "user-declined"}}},
        "t.json");
    EXPECT_EQ(p.camera.position, (Vector3{0.1f, 1.2f, -0.5f}));
    EXPECT_EQ(p.camera.rotation, (Vector3{40, 10, 0}));
    EXPECT_FLOAT_EQ(p.camera.fieldOfView, 55);
    // The kind follows from which key was given, here video; the path is kept as written, without
    // being opened.
    EXPECT_EQ(p.camera.source.kind, CameraSource::Kind::Video);
    EXPECT_EQ(p.camera.source.path, "clips/room.mp4");
    ASSERT_EQ(p.planes.size(), 2u);
    EXPECT_EQ(p.planes[0].id, "table");
    EXPECT_EQ(p.planes[0].size, (Vector2{0.3f, 0.2f}));
    EXPECT_EQ(p.planes[0].grownSize, (Vector2{1.2f, 0.8f}));
    EXPECT_DOUBLE_EQ(p.planes[0].appear, 1.5);
    EXPECT_DOUBLE_EQ(p.planes[0].growSeconds, 2);
    EXPECT_FALSE(p.planes[0].estimated);
    // Growth is expressed as a second size, so a plane that stays as it is has both sizes equal
    // rather than a grown size of zero.
    EXPECT_EQ(p.planes[1].grownSize, p.planes[1].size) << "a plane without growth keeps its size";
    EXPECT_TRUE(p.planes[1].estimated);
    ASSERT_EQ(p.points.size(), 1u);
    // An outcome may be a single string or a list of successive answers. Peek shows the first of
    // the list, so maker-install gives install-requested and holds user-declined back for a later
    // call.
    EXPECT_EQ(p.outcomes.Peek("availability"), "needs-install");
    EXPECT_EQ(p.outcomes.Peek("maker-install"), "install-requested");
    EXPECT_EQ(p.outcomes.Peek("install"), "installed") << "keys not named keep their default";
}

TEST(ArProfileTest, WithoutABlockTheDeviceHasACameraAndNothingElse) {
    // A default json value is null, which stands for an absent block and yields the defaults; an
    // empty list, by contrast, is refused as not being an object.
    const ArProfile p = ArProfile::FromJson(json(), "t.json");
    EXPECT_EQ(p.camera.source.kind, CameraSource::Kind::None);
    EXPECT_EQ(p.camera.rotation, (Vector3{35, 0, 0}));
    EXPECT_FLOAT_EQ(p.camera.fieldOfView, 60);
    EXPECT_TRUE(p.planes.empty());
    EXPECT_EQ(p.outcomes.Peek("availability"), "supported");
    EXPECT_EQ(p.outcomes.Peek("maker-create"), "ok");
}

TEST(ArProfileTest, BadEntriesAreRefusedNamingWhereTheyAre) {
    // A valid plane that the cases below spoil in one respect at a time, so that the message can
    // only come from that change.
    const json plane = {{"id", "t"}, {"center", {0, 0, 1}}, {"size", {1, 1}}};
    // A null value removes the key, another value replaces or adds it: size with null gives a
    // plane without a size, and colour with red gives one with an unknown entry.
    auto withPlane = [&](const char* key, const json& value) {
        json p = plane;
        if (value.is_null()) p.erase(key);
        else p[key] = value;
        // The inner braces make a list of one plane, which is why messages about a missing id
        // speak of plane 0.
        return json{{"planes", {p}}};
    };
    // The texts show how an entry is named: a plane by its index until it has a usable id, then by
    // that id. Ranges are tested from just outside, as with a size of 0 against a minimum of 0.01,
    // or an id of 65 characters.
    struct Case {
        json block;
        // A piece of the expected message, not the whole of it; the common start is checked
        // separately in the loop.
        const char* named;
    } cases[] = {
        {json::array(), "ar: the block must be an object"},
        {{{"planez", json::array()}}, "unknown entry \"planez\""},
        {{{"camera", 3}}, "\"camera\" must be an object"},
        {{{"camera", {{"zoom", 2}}}}, "\"camera\" has an unknown entry \"zoom\""},
        {{{"camera", {{"position", {0, 1}}}}}, "camera \"position\" must be [x, y, z]"},
        {{{"camera", {{"position", {0, "up", 1}}}}}, "camera \"position\" must be a number"},
        {{{"camera", {{"position", {0, 1e9, 1}}}}}, "camera \"position\" must lie between -1000 and 1000"},
        {{{"camera", {{"rotation", {0, 0, 400}}}}}, "camera \"rotation\" must lie between"},
        {{{"camera", {{"fieldOfView", 0}}}}, "camera \"fieldOfView\" must lie between 10 and 150"},
        {{{"camera", {{"picture", "a.png"}, {"video", "b.mp4"}}}}, "takes one of"},
        {{{"camera", {{"picture", "room.mp4"}}}}, "camera \"picture\" does not fit"},
        {{{"camera", {{"video", 7}}}}, "camera \"video\" must be a file name"},
        {{{"camera", {{"device", "/dev/sda"}}}}, "not a /dev/videoN device"},
        {{{"camera", {{"picture", "notes.txt"}}}}, "is neither a picture"},
        {{{"planes", {{"id", "t"}}}}, "\"planes\" must be a list"},
        {{{"planes", {1}}}, "plane 0 must be an object"},
        {withPlane("id", nullptr), "plane 0 needs an \"id\""},
        {withPlane("id", "a b"), "plane 0 needs an \"id\""},
        {withPlane("id", std::string(65, 'a')), "plane 0 needs an \"id\""},
        {withPlane("center", nullptr), "plane \"t\" needs a \"center\""},
        {withPlane("size", nullptr), "plane \"t\" needs a \"size\""},
        {withPlane("size", {0, 1}), "plane \"t\" \"size\" must lie between 0.01 and 1000"},
        {withPlane("size", {1, -1}), "must lie between 0.01"},
        {withPlane("size", {1}), "plane \"t\" \"size\" must be [size x, size z]"},
        {withPlane("appear", -1), "plane \"t\" \"appear\" must lie between 0 and 3600"},
        {withPlane("grow", {{"size", {2, 2}}}), "plane \"t\" \"grow\" must be"},
        {withPlane("grow", {{"size", {2, 2}}, {"seconds", 0}}), "\"grow\" \"seconds\" must lie between"},
        {withPlane("grow", {{"size", {2, 2}}, {"seconds", 1}, {"speed", 1}}), "unknown entry \"speed\""},
        {withPlane("estimated", "yes"), "plane \"t\" \"estimated\" must be true or false"},
        {withPlane("colour", "red"), "plane \"t\" has an unknown entry \"colour\""},
        {{{"planes", {plane, plane}}}, "plane \"t\" is given twice"},
        {{{"points", {{0, 0}}}}, "point 0 must be [x, y, z]"},
        {{{"points", 1}}, "\"points\" must be a list"},
        {{{"availability", "maybe"}}, "cannot be \"maybe\" (answers: supported, needs-install, unsupported)"},
        {{{"maker-resume", {"ok", 3}}}, "\"maker-resume\" must be an answer or a list"},
        {{{"maker-stop", json::array()}}, "needs at least one answer"},
        {{{"install", true}}, "\"install\" must be an answer or a list"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.block);
        EXPECT_NE(error.find(c.named), std::string::npos) << c.block.dump() << " gave: " << error;
        // Searching backwards from position 0 can only match at the very start, so this is a test
        // for the prefix: each refusal has to name the profile and the ar block first.
        EXPECT_EQ(error.rfind("device profile t.json: ar: ", 0), 0u) << error;
    }
}

TEST(ArProfileTest, TheDeviceProfileRefusesABadBlock) {
    // Name and screen are filled in so that the ar block is what gets refused; later is not among
    // the answers of install.
    json doc = {{"name", "p"}, {"screen", {1080, 1920}}, {"ar", {{"install", "later"}}}};
    try {
        DeviceProfile::FromJson(doc, "p.json");
        // Reached only if nothing was thrown. FAIL records the failure and returns from the test,
        // so the catch below does not swallow it.
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        // The file name given to DeviceProfile has to reach the ar message, so that the user
        // learns which profile to correct.
        EXPECT_NE(std::string(e.what()).find("device profile p.json: ar: \"install\""),
                  std::string::npos)
            << e.what();
    }
}

// The built-in devices see their table through a picture beside them, and each of them finds
// the table that grows to 1.2 x 0.8 m.
TEST(ArProfileTest, BuiltInProfilesSeeATable) {
    const std::string dir = DeviceProfile::ProfilesDir(WORDLARK_DEFAULT_ROOT);
    for (const char* name : {"phone", "pad", "maker-phone"}) {
        const DeviceProfile profile = DeviceProfile::Resolve(name, dir);
        const ArProfile& ar = profile.Ar();
        EXPECT_EQ(ar.camera.source.kind, CameraSource::Kind::Picture) << name;
        // Stops the test if the count is wrong, because planes[0] is read on the next line.
        ASSERT_EQ(ar.planes.size(), 1u) << name;
        EXPECT_EQ(ar.planes[0].grownSize, (Vector2{1.2f, 0.8f})) << name;
        // The picture's path starts at the profile's folder, wherever the run starts.
        EXPECT_NO_THROW(ArSimulation(ar, ArSimulation::Options{"/nowhere", nullptr, {},
                                                               profile.Folder()}))
            << name << ": the camera picture reads";
    }
}

TEST(ArProfileTest, ACameraFileThatCannotBeReadStopsTheSimulation) {
    // Succeeds although the file does not exist, since reading the block does not open it. It
    // stands outside the try, so that an exception from here cannot pass for the expected one.
    const ArProfile ar = ArProfile::FromJson({{"camera", {{"picture", "no/such.png"}}}}, "t");
    try {
        ArSimulation sim(ar, ArSimulation::Options{WORDLARK_DEFAULT_ROOT, nullptr, {}, {}});
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        // The message has to contain the path as the profile gives it, whatever folder it was
        // resolved against.
        EXPECT_NE(std::string(e.what()).find("no/such.png"), std::string::npos) << e.what();
    }
    // A capture device that is not there is hardware, not a mistake of the profile.
    const ArProfile device = ArProfile::FromJson({{"camera", {{"device", "/dev/video97"}}}}, "t");
    // Built outside a try block, so an exception fails the test: the simulation has to start and
    // merely be without a picture.
    ArSimulation sim(device, ArSimulation::Options{});
    EXPECT_FALSE(sim.camera().HasPicture());
}

}  // namespace
}  // namespace wl::test
