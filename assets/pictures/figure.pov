// One figure alone on a transparent background, seen from the board's viewing angle.
// Declared on the command line: Kind (1..6), Army (+1 Blondes, -1 Brunettes) and
// optionally FigureSet (1 the Staunton figures, 2 the geometric ones).
// The including frame (figure_frame.inc, written by the build) declares the orthographic
// camera and ViewAzimuth, the compass angle the camera looks along.
#version 3.7;
global_settings {
  assumed_gamma 1.0
  max_trace_level 6
}
#include "figure_frame.inc"
#ifndef (FigureSet) #declare FigureSet = 1; #end
#include "pieces.inc"
#if (FigureSet = 2) #include "pieces_geometric.inc" #end
#include "materials.inc"
#include "lights.inc"

background { rgbt <0, 0, 0, 1> }
FigureLights(60, 4)
// A dim surround, seen only in the polished surfaces.
sphere {
  0, 400
  hollow
  texture {
    pigment {
      gradient y
      color_map { [0.0 rgb <0.10, 0.09, 0.08>] [0.5 rgb <0.22, 0.20, 0.18>] [1.0 rgb <0.45, 0.45, 0.48>] }
      scale 800 translate y * -400
    }
    finish { ambient 0 diffuse 0 emission 1 }
  }
  no_image
  no_shadow
}

#if (FigureSet = 2)
  // The blocks turn to show two faces, the bishop's cross only a little so the X still
  // reads; the knight's L is seen nearly broadside, its step to the left for the Blondes
  // and, turned about, to the right for the Brunettes.
  #declare Turn = array[7] {0, 25, 15, 18, 28, 0, 22}
#else
  // Rooks, bishops and kings turn a little so their crenels, slit and cross read well;
  // knights look to the left for the Blondes and to the right for the Brunettes, in a
  // three-quarter view.
  #declare Turn = array[7] {0, 0, 0, 35, 18, 0, 30}
#end
#declare Facing = Turn[Kind];
#if (Kind = 2)
  #if (FigureSet = 2)
    #if (Army < 0) #declare Facing = 180 - Facing; #end
  #else
    #if (Army > 0) #declare Facing = -30; #else #declare Facing = 210; #end
  #end
#end

object {
  #if (FigureSet = 2)
    GeometricPiece(Kind)
    GeometricArmyTexture(Army)
  #else
    Piece(Kind)
    ArmyTexture(Army)
  #end
  rotate y * (ViewAzimuth + Facing)
  no_reflection
}
