#pragma once

#include "host/Point.h"
#include "kernel/Rect.h"

struct IImage;

/// The frames of one animation.
struct IFrameList {
    virtual int32_t GetCount() = 0;
    virtual int32_t GetDuration(int32_t nFrame) = 0; // slot 8, in milliseconds
};

/// A point of an avatar that effects hang on.
struct ISceneNode {
    virtual bool HoldsEffect(int32_t nHandle) = 0;  // slot 56
    virtual void RemoveEffect(int32_t nHandle) = 0; // slot 59
};

enum EAvatarNode : int32_t {
    AVATAR_NODE_BODY = 1,
    AVATAR_NODE_HEAD = 9,
};

/// An actor's appearance, or a preview figure of the role screen. The host owns it.
struct IAvatar {
    virtual int32_t GetSceneId() = 0;
    virtual void Update(int32_t nElapsedMs) = 0;
    virtual void SetPosition(stPoint position) = 0;                                                          // slot 4
    virtual stPoint GetPosition() = 0;                                                                       // slot 5
    virtual ISceneNode* GetNode(int32_t nNode, int32_t = 0, int32_t = 0, int32_t = 0) = 0;                   // slot 7
    virtual void ShowExtra(bool bShow) = 0;                                                                  // slot 13
    virtual stRect GetBox(bool bWithParts) = 0;                                                              // slot 32
    virtual void SetAngle(float fDegrees) = 0;                                                               // slot 42
    virtual float GetAngle() = 0;                                                                            // slot 43
    virtual stRect GetBounds() = 0;                                                                          // slot 49
    virtual bool HasPart(int32_t nPart) = 0;                                                                 // slot 66
    virtual IFrameList* GetFrames(int32_t nAction, int32_t nVariant) = 0;                                    // slot 69
    virtual void Draw(int32_t nFlags, uint32_t dwColour, int32_t nAction, int32_t nFrame, float fAngle) = 0; // slot 74
    virtual int32_t GetArmedAction() = 0;                                                                    // slot 78
    virtual int32_t GetHeight() = 0;                                                                         // slot 87
    virtual int32_t GetMountHeight() = 0;                                                                    // slot 122
    virtual void ShowShadow(bool bShow) = 0;                                                                 // slot 129
    virtual void SetBody(int32_t nSex, int32_t nJob) = 0;                                                    // slot 143
    virtual void Dress(const void* pItemRow, int32_t nJob, int32_t nSex, int32_t nValue) = 0;                // slot 145
    /// Borrowed; may be null.
    virtual IImage* GetPortrait() = 0;
};
