// The game's tunes, written in the Composer's notation: one function per tune, so each reads
// as a score (tempo, key, instruments, parts, arrangement).
#pragma once

#include "audio/Composer.h"

namespace datagen {

TuneSpec BriefingTune();     // relaxed, under the mission text
TuneSpec ErrandsTune();      // bright pop for the everyday runs
TuneSpec NightDriveTune();   // half-time minor groove for the night and snow runs
TuneSpec FunkTune();         // syncopated funk
TuneSpec RockTune();         // straight rock
TuneSpec AgainstClockTune(); // tense, for the timed runs
TuneSpec ChaseTune();        // driving minor, four on the floor
TuneSpec StoryTune();        // reflective, paced for the story pages
TuneSpec FailedTune();       // a falling phrase, then a quiet loop
TuneSpec AccomplishedTune(); // a fanfare, then a calm loop
TuneSpec CruisingTune();     // laid-back shuffle for the long drives
TuneSpec TitleTune();        // the catchy theme
TuneSpec OutroTune();        // the theme again, slow and warm

} // namespace datagen
