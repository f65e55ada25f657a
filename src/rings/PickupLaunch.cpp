#include "rings/PickupLaunch.h"

#include "arcade/LevelData.h"
#include "platform/physics/Rigidbody.h"

namespace gb {

namespace {
// Pickups right of the centre head mostly left, and the reverse, so they cross the arena.
constexpr float kRightOfCentre = 494.5f, kLeftOfCentre = 474.5f;
constexpr float kUpDownY = 70;
constexpr float kBaseSpeed = 60;

Vec2 AtMostUnit(Vec2 v) {
    const float len = v.Length();
    return len > 1 ? v / len : v;
}
}  // namespace

PickupLaunch LaunchPickup(Object& self, Rigidbody* body) {
    PickupLaunch l;
    Random& random = self.engine().random();
    const float x = self.Position().x;
    if (x > kRightOfCentre) {
        l.spawnMinX = -50, l.spawnMaxX = 4;
    } else if (x < kLeftOfCentre) {
        l.spawnMinX = -4, l.spawnMaxX = 50;
    } else {
        l.spawnMinX = -45, l.spawnMaxX = 45;
    }
    const Object* area = self.engine().Find("playArea");
    l.centerPoint = area ? area->Position() : Vec3(484.5f, 267.5f, 0);

    const Level* level = LevelData::instance ? LevelData::instance->currentLevel : nullptr;
    const int type = level ? level->levelType : 0;
    Vec2 dir;
    if (type != 0 && type != 2) {
        l.upVDown = random.Range(0, 2) == 0 ? -1 : 1;
        dir = AtMostUnit({random.Range(l.spawnMinX, l.spawnMaxX), kUpDownY * l.upVDown});
    } else {
        const float dx = random.Range(-1.0f, 1.0f);
        dir = AtMostUnit({dx, random.Range(-1.0f, 1.0f)});
    }
    l.moveDirection = Vec3(dir, 0);
    l.speed = random.Range(0.9f, 1.3f) * kBaseSpeed;
    if (body) {
        // Set twice so the pickup moves at exactly the drawn speed, whatever the direction's
        // length (a zero direction stays still).
        body->SetVelocity(dir * l.speed);
        body->SetVelocity(body->velocity().Normalized() * l.speed);
    }
    return l;
}

}  // namespace gb
