#pragma once
// Key names as scripts and logs write them ("Escape", "F1", "A").
#include "engine/input/Input.h"
#include "engine/types/Enums.h"

#define ENGINE_KEY(Member) ENGINE_ENUM_VALUE(engine::KeyCode, Member)
ENGINE_ENUM(engine::KeyCode, ENGINE_KEY(None), ENGINE_KEY(Backspace), ENGINE_KEY(Tab), ENGINE_KEY(Return),
            ENGINE_KEY(Escape), ENGINE_KEY(Space), ENGINE_KEY(Delete), ENGINE_KEY(Alpha0), ENGINE_KEY(Alpha1),
            ENGINE_KEY(Alpha2), ENGINE_KEY(Alpha3), ENGINE_KEY(Alpha4), ENGINE_KEY(Alpha5), ENGINE_KEY(Alpha6),
            ENGINE_KEY(Alpha7), ENGINE_KEY(Alpha8), ENGINE_KEY(Alpha9), ENGINE_KEY(A), ENGINE_KEY(B), ENGINE_KEY(C),
            ENGINE_KEY(D), ENGINE_KEY(E), ENGINE_KEY(F), ENGINE_KEY(G), ENGINE_KEY(H), ENGINE_KEY(I), ENGINE_KEY(J),
            ENGINE_KEY(K), ENGINE_KEY(L), ENGINE_KEY(M), ENGINE_KEY(N), ENGINE_KEY(O), ENGINE_KEY(P), ENGINE_KEY(Q),
            ENGINE_KEY(R), ENGINE_KEY(S), ENGINE_KEY(T), ENGINE_KEY(U), ENGINE_KEY(V), ENGINE_KEY(W), ENGINE_KEY(X),
            ENGINE_KEY(Y), ENGINE_KEY(Z), ENGINE_KEY(UpArrow), ENGINE_KEY(DownArrow), ENGINE_KEY(RightArrow),
            ENGINE_KEY(LeftArrow), ENGINE_KEY(F1), ENGINE_KEY(F2), ENGINE_KEY(F3), ENGINE_KEY(F4), ENGINE_KEY(F5),
            ENGINE_KEY(F6), ENGINE_KEY(F7), ENGINE_KEY(F8), ENGINE_KEY(F9), ENGINE_KEY(F10), ENGINE_KEY(F11),
            ENGINE_KEY(F12), ENGINE_KEY(LeftShift), ENGINE_KEY(RightShift), ENGINE_KEY(LeftControl),
            ENGINE_KEY(RightControl), ENGINE_KEY(LeftAlt), ENGINE_KEY(RightAlt));
#undef ENGINE_KEY
