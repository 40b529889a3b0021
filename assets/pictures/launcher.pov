// The launcher's picture: the board of the title screen in its dark room, seen from its
// corner, with the figures standing clear of the launcher's start button and full-screen
// box. With FigureMask declared, only the figures are drawn, each in its own flat red
// level (figure I of Men at (I + 1) / 32, linear) over black: the content build finds
// where each figure stands in the picture from it.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 5 }
#ifndef (FigureMask) #declare FigureMask = 0; #end
#include "pieces.inc"
#include "materials.inc"
#include "lights.inc"
#include "board.inc"

camera { location <12.5, 3.2, -11.0> look_at <4.2, 0.4, -3.6> angle 50 right x * 630 / 360 }

#if (!FigureMask)
  background { rgb <0.015, 0.012, 0.010> }
  light_source {
    <-30, 28, -18> rgb <1.0, 0.86, 0.68> * 1.5
    area_light x * 5, z * 5, AreaSamples, AreaSamples adaptive 1 circular orient
    spotlight point_at <4, 0, -4> radius 18 falloff 40
  }
  light_source { <30, 12, 20> rgb <0.30, 0.36, 0.50> * 0.5 shadowless }

  // A table of dark oak under the board.
  box {
    <-40, -1.2, -40>, <40, -0.45, 40>
    texture {
      pigment {
        wood turbulence 0.15 scale <0.6, 0.6, 10> rotate y * 90
        color_map { [0 rgb <0.10, 0.05, 0.025>] [0.5 rgb <0.14, 0.07, 0.035>] [1 rgb <0.08, 0.04, 0.02>] }
      }
      finish { ambient 0 diffuse 0.7 specular 0.3 roughness 0.02 reflection { 0.02, 0.1 fresnel on } conserve_energy }
    }
    interior { ior 1.5 }
  }
  ChessBoard(MapleBoard, WalnutBoard, MahoganyFrame)
#else
  // Black, unlit and without reflections: the board only hides what it hides.
  background { rgb 0 }
  union {
    box { <-40, -1.2, -40>, <40, -0.45, 40> }
    box { <-0.62, -0.45, -8.62>, <8.62, 0, 0.62> }
    texture { pigment { rgb 0 } finish { ambient 0 diffuse 0 emission 0 } }
  }
#end

// The title's position (file, rank 1..8, code) with the white knight on c3 instead of f3,
// where the start button would cut it in half.
#declare Men = array[16][3] {
  {4, 1, 6}, {3, 1, 5}, {0, 1, 4}, {2, 3, 2}, {2, 4, 3}, {0, 2, 1}, {1, 2, 1}, {4, 4, 1},
  {4, 8, -6}, {3, 8, -5}, {7, 8, -4}, {2, 6, -2}, {5, 5, -3}, {3, 5, -1}, {6, 7, -1}, {7, 6, -1}
}
#declare I = 0;
#while (I < 16)
  object {
    Piece(abs(Men[I][2]))
    #if (FigureMask)
      texture { pigment { rgb <(I + 1) / 32, 0, 0> } finish { ambient 0 diffuse 0 emission 1 } }
    #else
      ArmyTexture(Men[I][2])
    #end
    scale 0.118
    rotate y * (Men[I][2] > 0 ? -90 : 90) * (abs(Men[I][2]) = 2 ? 1 : 0.2)
    translate <Men[I][0] + 0.5, 0, -(8 - Men[I][1]) - 0.5>
  }
  #declare I = I + 1;
#end
