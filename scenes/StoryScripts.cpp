/*
 * Makes the story script classes known to one registry by calling the static Register of each in
 * turn. A class describes itself there, as Shark does with its textures and operations, so this
 * list needs to know nothing but the names. A new script needs both its include and its call here.
 */
#include "scenes/StoryScripts.h"

#include "scenes/BaseScript.h"
#include "scenes/BedSled.h"
#include "scenes/Bike.h"
#include "scenes/Cabin.h"
#include "scenes/ContentBase.h"
#include "scenes/Cradle.h"
#include "scenes/Fly.h"
#include "scenes/Dinner.h"
#include "scenes/Explorer.h"
#include "scenes/Feelings.h"
#include "scenes/Frog.h"
#include "scenes/FrogPlane.h"
#include "scenes/GetYourCoat.h"
#include "scenes/Giant.h"
#include "scenes/JingYeSi.h"
#include "scenes/LetterTracing.h"
#include "scenes/Map.h"
#include "scenes/MoiveBase.h"
#include "scenes/Pen.h"
#include "scenes/Phone.h"
#include "scenes/Pie.h"
#include "scenes/Shark.h"
#include "scenes/Shoe.h"
#include "scenes/SuperRobot.h"
#include "scenes/SuperStar.h"
#include "scenes/Tiger.h"
#include "scenes/Track.h"
#include "scenes/txlb.h"

namespace wl {

void StoryScripts::Register(Registry& r) {
    BaseScript::Register(r);
    ContentBase::Register(r);
    MoiveBase::Register(r);
    LetterTracing::Register(r);
    Shark::Register(r);
    Shoe::Register(r);
    Tiger::Register(r);
    Frog::Register(r);
    Pie::Register(r);
    Phone::Register(r);
    Bike::Register(r);
    Cabin::Register(r);
    Map::Register(r);
    SuperRobot::Register(r);
    SuperStar::Register(r);
    Track::Register(r);
    GetYourCoat::Register(r);
    Pen::Register(r);
    BedSled::Register(r);
    txlb::Register(r);
    // Fly and the fly that SceneEffects registers are two classes told apart by the case of the
    // first letter, so keep the exact spelling in both the call and the include.
    Fly::Register(r);
    FrogPlane::Register(r);
    Giant::Register(r);
    Cradle::Register(r);
    Dinner::Register(r);
    Explorer::Register(r);
    Feelings::Register(r);
    JingYeSi::Register(r);
}

}  // namespace wl
