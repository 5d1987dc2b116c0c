// The host's animate mode (the Auto Key button). While it is on, a value
// written to an animatable parameter at a time other than 0 becomes a key:
// the parameter gets a controller that keeps the old value at frame 0 and
// the new one at that time. Plug-ins that write plain values suspend the
// mode for a scope and get it back as it was afterwards.
#pragma once

#include "MaxTypes.h"
#include "SdkExport.h"

// Whether values written now become keys: the mode is on and not suspended.
SDKAPI BOOL Animating();
SDKAPI void AnimateOn();
SDKAPI void AnimateOff();
// Suspensions nest; each SuspendAnimate is ended by one ResumeAnimate.
SDKAPI void SuspendAnimate();
SDKAPI void ResumeAnimate();

// Suspends the animate mode for a scope.
class SDKAPI AnimateSuspend {
public:
    AnimateSuspend() { SuspendAnimate(); }
    AnimateSuspend(const AnimateSuspend&) = delete;
    AnimateSuspend& operator=(const AnimateSuspend&) = delete;
    ~AnimateSuspend() { ResumeAnimate(); }
};
