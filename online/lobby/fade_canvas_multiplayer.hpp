#pragma once
// The fade panel of every online scene, on the object tagged "Canvas": it fades
// in when the scene starts and out before each move to the next scene.
#include "shell/ui/fade_canvas.hpp"

namespace online {

class Fade_Canvas_Multiplayer : public shell::Fade_Canvas {
public:
    // The online scene's own fade (on the object tagged "Canvas"), or null.
    static Fade_Canvas_Multiplayer* instance();
};

}  // namespace online
