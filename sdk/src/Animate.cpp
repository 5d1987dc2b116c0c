/*
 * Animate mode counts as on only while switched on and not suspended; suspensions nest as a
 * counter, and an unmatched resume is reported and ignored.
 */
#include "Animate.h"

#include "HostState.h"
#include "StandIn.h"

BOOL Animating() { return Host().animateOn && Host().animateSuspended == 0; }

void AnimateOn() { Host().animateOn = true; }

void AnimateOff() { Host().animateOn = false; }

void SuspendAnimate() { ++Host().animateSuspended; }

void ResumeAnimate() {
    if (Host().animateSuspended == 0) {
        StandIn::Report("ResumeAnimate() without SuspendAnimate()");
        return;
    }
    --Host().animateSuspended;
}
