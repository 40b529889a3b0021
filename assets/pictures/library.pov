// "Library": the board on an oak reading table on the gallery of an old scholar's
// library in the evening. Over the gallery's balustrade the hall opens two storeys deep:
// bookcases full of old volumes along the walls, a tall leaded window with the last of the
// dusk over the town's roofs, a ladder against the shelves and a ring of candles hanging
// in the hall; a fire on the hall's floor, out of sight, warms the shelves from below.
// The camera comes from the build (ground_camera.inc), fitted to the game's square table;
// the picture is rendered with --shift 14 68: the board lower and a little to the right,
// so more of the hall shows above it and the frame's left corner stays in the picture.
// Under the toolbar and the classic board (top left) the near bookcase is left in shadow;
// the window and the chandelier sit above the middle of the table, the texts at the
// bottom lie over the plain table top.
#version 3.7;
#include "scenery.inc"
SceneSettings(rgb <0.9, 0.8, 0.7>)
#include "ground_camera.inc"
#include "materials.inc"
#include "lights.inc"
#include "board.inc"

// No ceiling is ever in view: the sky stands in for it and for the room behind the
// camera, a dim warm brown for the light their plaster and panelling would return.
sky_sphere { pigment { rgb <0.13, 0.10, 0.075> } }
// The reading lamp over the table, from where the other pictures' sun stands, so the board
// is lit as the figures drawn on it are. A spot, so the hall beyond keeps to the light of
// its own fire and candles.
light_source {
  <4, 0, -4> + KeyDirection * 400 rgb <1.30, 0.95, 0.62>
  spotlight point_at <4, 0, -4> radius 2.0 falloff 3.4 tightness 0
  area_light x * 10, z * 10, AreaSamples, AreaSamples adaptive 1 circular orient
}
fog { fog_type 1 distance 700 rgb <0.16, 0.10, 0.06> }

ChessBoard(MapleBoard, WalnutBoard, MahoganyFrame)
OakTable(-6, -15, 15, 6)
Candlestick(-3.2, 4.3)
Book(-3.7, -3.2, 14)
Scroll(3.2, 4.0, -6)
PieceBox(8.6, 4.3, -8)

// An inkwell with a quill standing in it.
union {
  cylinder { 0, y * 0.55, 0.55 texture { pigment { rgb <0.03, 0.04, 0.05> } finish { diffuse 0.4 specular 0.8 roughness 0.005 reflection 0.08 } } }
  torus { 0.42, 0.09 translate y * 0.55 texture { Brass } }
  cylinder { y * 0.5, y * 0.6, 0.34 pigment { rgb 0.01 } }
  union {
    cylinder { 0, y * 3.4, 0.035 pigment { rgb <0.78, 0.72, 0.58> } }
    sphere { 0, 1 scale <0.34, 1.35, 0.025> translate y * 2.3
      texture {
        pigment { gradient y scale 2.7 translate y * 0.95 color_map { [0 rgb <0.42, 0.36, 0.28>] [0.5 rgb <0.80, 0.76, 0.66>] [1 rgb <0.86, 0.82, 0.74>] } }
        normal { gradient x 0.6 scale 0.05 rotate z * 40 }
        finish { diffuse 0.8 }
      }
    }
    rotate z * -28 rotate y * -12 translate y * 0.2
  }
  translate <0.4, TableTop, 3.5>
}

// A table globe: the old world in sepia on a turned walnut stand, the axis tilted in a
// brass meridian.
union {
  lathe {
    cubic_spline 10,
    <0, 0>, <0, 0>, <1.3, 0>, <1.25, 0.3>, <0.6, 0.5>, <0.3, 1.0>, <0.4, 1.6>, <0.2, 2.2>, <0.25, 2.6>, <0.25, 2.6>
    texture { WalnutBoard scale 0.6 }
  }
  union {
    sphere { 0, 1.75
      texture {
        pigment {
          bozo turbulence 0.9 octaves 5 lambda 2.4 scale 0.7
          color_map { [0 rgb <0.62, 0.50, 0.30>] [0.56 rgb <0.56, 0.44, 0.25>] [0.58 rgb <0.30, 0.17, 0.07>] [1 rgb <0.36, 0.22, 0.09>] }
        }
        finish { diffuse 0.7 specular 0.35 roughness 0.02 }
      }
      texture {
        pigment { gradient y scale 0.58 color_map { [0 rgbt <0.2, 0.1, 0.05, 0.4>] [0.04 rgbt 1] [1 rgbt 1] } }
        finish { diffuse 0.7 specular 0.35 roughness 0.02 }
      }
    }
    difference {
      torus { 1.95, 0.09 rotate x * 90 }
      box { <-3, -3, -1>, <0, 3, 1> rotate z * 20 }
      texture { Brass }
    }
    cylinder { -y * 2.1, y * 2.1, 0.06 texture { Brass } }
    rotate y * 10 rotate z * -23 rotate y * 30
    translate y * 4.4
  }
  scale 0.72
  translate <12.4, TableTop, 4.0>
}

#declare Hall = FloorY - 66;       // the hall's floor, two storeys below the gallery
#declare Edge = 25;                // where our gallery ends over the hall
#declare FarWall = 100;
#declare LeftWall = -26;
#declare Window = -6;              // the middle of the hall's window along x
#declare Half = 6.5;               // and half its width

#declare DarkOak = texture {
  pigment {
    wood turbulence 0.12 scale <0.5, 0.5, 8> rotate y * 90
    color_map { [0 rgb <0.10, 0.05, 0.025>] [0.5 rgb <0.15, 0.08, 0.038>] [1 rgb <0.09, 0.045, 0.022>] }
  }
  finish { diffuse 0.75 specular 0.1 roughness 0.04 }
}
#declare Plaster = texture {
  pigment { granite scale 6 color_map { [0 rgb <0.46, 0.38, 0.28>] [1 rgb <0.52, 0.44, 0.33>] } }
  finish { diffuse 0.8 }
}

// Book spines: leather in madder, oxblood, bottle green, navy and tan, cloth in duller
// shades, vellum; gilt bands at head and foot on most, a label on some.
#macro SpineColour(S)
  #local P = rand(S);
  #local C = (P < 0.20 ? <0.32, 0.05, 0.03> :
             (P < 0.34 ? <0.20, 0.04, 0.03> :
             (P < 0.48 ? <0.06, 0.16, 0.07> :
             (P < 0.58 ? <0.05, 0.07, 0.18> :
             (P < 0.78 ? <0.34, 0.18, 0.08> :
             (P < 0.90 ? <0.16, 0.10, 0.06> : <0.66, 0.58, 0.42>))))));
  (C * (0.75 + 0.5 * rand(S)))
#end
// Each spine is drawn a little darker towards its edges, so it reads rounded and stands
// apart from its neighbours.
#macro Spine(C, W, H, S)
  #local Kind = rand(S);
  #local Band = <0.70, 0.50, 0.18>;
  #local Label = (rand(S) < 0.5 ? <0.08, 0.04, 0.03> : <0.30, 0.06, 0.04>);
  #local L = 0.62 + 0.12 * rand(S);
  texture {
    pigment {
      gradient y
      color_map {
        #if (Kind < 0.55)
          [0.00 rgb C * 0.8] [0.05 rgb C * 0.8] [0.05 rgb Band] [0.07 rgb Band] [0.07 rgb C]
          [0.10 rgb C] [0.10 rgb Band] [0.115 rgb Band] [0.115 rgb C]
          [L rgb C] [L rgb Label] [L + 0.12 rgb Label] [L + 0.12 rgb C]
          [0.885 rgb C] [0.885 rgb Band] [0.90 rgb Band] [0.90 rgb C]
          [0.93 rgb C] [0.93 rgb Band] [0.95 rgb Band] [0.95 rgb C * 0.8] [1 rgb C * 0.8]
        #elseif (Kind < 0.8)
          // raised bands across the spine
          [0.00 rgb C] [0.18 rgb C] [0.18 rgb C * 0.45] [0.20 rgb C * 0.45] [0.20 rgb C]
          [0.38 rgb C] [0.38 rgb C * 0.45] [0.40 rgb C * 0.45] [0.40 rgb C]
          [0.58 rgb C] [0.58 rgb C * 0.45] [0.60 rgb C * 0.45] [0.60 rgb C]
          [0.78 rgb C] [0.78 rgb C * 0.45] [0.80 rgb C * 0.45] [0.80 rgb C] [1 rgb C]
        #else
          [0.00 rgb C * 0.85] [0.5 rgb C] [1 rgb C * 0.9]
        #end
      }
      scale <1, H, 1>
    }
    finish { diffuse 0.75 specular 0.08 roughness 0.06 }
  }
  texture {
    pigment { gradient x color_map { [0 rgbt <0, 0, 0, 0.35>] [0.25 rgbt 1] [0.75 rgbt 1] [1 rgbt <0, 0, 0, 0.45>] } scale W }
    finish { diffuse 0.75 specular 0.08 roughness 0.06 }
  }
#end
// A shelf of books standing along +x from 0 to Len on y 0, their spines towards -z and
// their fore-edges Depth deep; now and then a gap, a book pushed back or one leaning.
#macro ShelfBooks(Len, Room, Depth, S)
  union {
    #local X = 0.05 + 0.3 * rand(S);
    #while (X < Len - 0.6)
      #local W = 0.38 + 0.75 * rand(S) * rand(S) + 0.2 * rand(S);
      #local H = Room * (0.60 + 0.32 * rand(S));
      #if (X + W > Len) #local W = Len - X; #end
      #if (rand(S) < 0.04)
        #local X = X + 0.6 + 1.2 * rand(S);
      #elseif (rand(S) < 0.03 & X < Len - 4)
        // A few lying flat in a pile.
        #local N = 2 + floor(4 * rand(S));
        #local Y = 0;
        #local K = 0;
        #while (K < N)
          #local T = 0.35 + 0.3 * rand(S);
          #local C = SpineColour(S);
          #local W = 3 + 0.5 * rand(S);
          box { <0, 0, 0.1 + 0.2 * rand(S)>, <W, T, Depth> Spine(C, W, T, S)
            rotate y * (4 * rand(S) - 2) translate <X + 0.2 * rand(S), Y, 0> }
          #local Y = Y + T + 0.01;
          #local K = K + 1;
        #end
        #local X = X + 4.1;
      #else
        #local In = (rand(S) < 0.15 ? 0.35 * rand(S) : 0.06 * rand(S));
        #local C = SpineColour(S);
        box { <0, 0, In>, <W, H, Depth> Spine(C, W, H, S) translate x * X }
        #local X = X + W + 0.015;
        #if (rand(S) < 0.03 & X < Len - 3)
          // One leaning on its neighbour.
          #local W = 0.6 + 0.3 * rand(S);
          #local H = Room * 0.75;
          #local C = SpineColour(S);
          box { <0, 0, 0.1>, <W, H, Depth> Spine(C, W, H, S) rotate z * -20 translate x * (X + H * sin(radians(20))) }
          #local X = X + H * sin(radians(20)) + W + 0.6;
        #end
      #end
    #end
  }
#end
// A bookcase standing on y 0 from x 0 to W, its shelves facing -z: sides, shelf boards
// every Step, a cornice at the top, and books on the shelves between From and Until (the
// only ones ever in view).
#macro Bookcase(W, Ht, Step, From, Until, S)
  #local D = 4;
  union {
    union {
      box { <0, 0, 0>, <0.6, Ht, D> }
      box { <W - 0.6, 0, 0>, <W, Ht, D> }
      box { <0, 0, -0.1>, <W, 1.8, D> }
      box { <-0.4, Ht - 1.2, -0.5>, <W + 0.4, Ht, D> }
      #local Y = 1.8;
      #while (Y < Ht - 2)
        box { <0.6, Y, 0>, <W - 0.6, Y + 0.35, D> }
        #local Y = Y + Step;
      #end
      texture { DarkOak }
    }
    box { <0, 0, D>, <W, Ht, D + 0.2> pigment { rgb <0.05, 0.03, 0.02> } }
    #local Y = 1.8;
    #while (Y < min(Ht - 2, Until))
      #if (Y + Step > From)
        object { ShelfBooks(W - 1.2, Step - 0.6, D - 0.3, S) translate <0.6, Y + 0.35, 0.15> }
      #end
      #local Y = Y + Step;
    #end
  }
#end

// The gallery's floor: dark oak boards; a worn red rug under the table.
box { <LeftWall, FloorY - 3, -60>, <90, FloorY, Edge>
  texture {
    pigment { gradient x scale 2.6 color_map { [0 rgb <0.05, 0.03, 0.015>] [0.04 rgb <0.16, 0.09, 0.045>] [0.96 rgb <0.20, 0.11, 0.055>] [1 rgb <0.05, 0.03, 0.015>] } }
    finish { diffuse 0.75 specular 0.2 roughness 0.02 reflection { 0.02, 0.06 } }
  }
}
box { <-16, FloorY, -26>, <26, FloorY + 0.1, 11>
  texture {
    pigment {
      boxed scale <21, 1, 18.5> translate <5, 0, -7.5>
      color_map {
        [0.00 rgb <0.20, 0.12, 0.06>] [0.04 rgb <0.08, 0.06, 0.10>] [0.10 rgb <0.08, 0.06, 0.10>]
        [0.10 rgb <0.50, 0.34, 0.14>] [0.12 rgb <0.50, 0.34, 0.14>] [0.12 rgb <0.30, 0.05, 0.04>] [1 rgb <0.34, 0.07, 0.05>]
      }
    }
    normal { bumps 0.3 scale 0.2 }
    finish { diffuse 0.8 }
  }
}

// The balustrade along the gallery's edge: a moulded rail on turned oak balusters, a
// newel post now and then.
#declare Baluster = lathe {
  linear_spline 14,
  <0, 0>, <0.55, 0>, <0.5, 1.2>, <0.3, 1.6>, <0.42, 2.4>, <0.56, 3.6>, <0.62, 5.0>,
  <0.5, 6.4>, <0.3, 7.6>, <0.22, 9.6>, <0.42, 10.2>, <0.3, 10.8>, <0.5, 11.4>, <0, 11.4>
}
#macro Balustrade(A, B)
  #local D = vlength(B - A);
  #local Rail = FloorY + 10.8;
  union {
    box { <-0.5, FloorY, -1.4>, <D + 0.5, FloorY + 1.1, 1.4> }
    box { <-0.5, FloorY + 1.1, -1.0>, <D + 0.5, FloorY + 1.5, 1.0> }
    #local M = 1;
    #while (M * 2.1 < D)
      object { Baluster scale <0.8, (Rail - FloorY - 1.5) / 11.4, 0.8> translate <M * 2.1, FloorY + 1.5, 0> }
      #local M = M + 1;
    #end
    box { <-0.5, Rail, -1.0>, <D + 0.5, Rail + 0.7, 1.0> }
    cylinder { <-0.5, Rail + 0.7, 0>, <D + 0.5, Rail + 0.7, 0>, 0.65 }
    #local M = 0;
    #while (M * 36 < D + 1)
      box { <M * 36 - 1.3, FloorY, -1.3>, <M * 36 + 1.3, Rail + 1.4, 1.3> }
      sphere { <M * 36, Rail + 2.4, 0>, 1.05 }
      #local M = M + 1;
    #end
    texture { DarkOak }
    rotate y * degrees(atan2(-(B.z - A.z), B.x - A.x))
    translate A
  }
#end
Balustrade(<-20, 0, Edge - 1.4>, <90, 0, Edge - 1.4>)
Balustrade(<-20, 0, Edge - 1.4>, <LeftWall + 3, 0, Edge - 1.4>)
// The gallery floor's edge seen from the hall: a deep moulded fascia.
box { <LeftWall, FloorY - 5, Edge - 0.2>, <90, FloorY, Edge + 0.6> texture { DarkOak } }

// The gallery's own wall on the left: a bookcase beside the table.
#declare S = seed(5);
object { Bookcase(16, 34, 6, 0, 34, S) rotate y * -90 translate <LeftWall + 4.2, FloorY, -8> }
object { Bookcase(16, 34, 6, 0, 34, S) rotate y * -90 translate <LeftWall + 4.2, FloorY, 8.2> }

// The hall: its floor, far below and never in sight, and its walls lined with bookcases
// from the floor to well above the gallery.
box { <LeftWall, Hall - 1, -60>, <120, Hall, FarWall> texture { pigment { rgb <0.12, 0.08, 0.05> } } }
box { <LeftWall - 2, Hall, -60>, <LeftWall, 30, FarWall + 2> texture { Plaster } }
difference {
  box { <LeftWall, Hall, FarWall>, <120, 30, FarWall + 2> }
  box { <Window - Half, FloorY - 40, FarWall - 1>, <Window + Half, 40, FarWall + 3> }
  texture { Plaster }
}
#declare Storey = FloorY + 44 - Hall;
#declare S = seed(17);
#local Z = Edge - 2;
#while (Z < FarWall - 4)
  object { Bookcase(15, Storey, 6.4, 36, 90, S) rotate y * -90 translate <LeftWall + 4.2, Hall, Z> }
  #local Z = Z + 15.2;
#end
// The far wall: bookcases either side of a tall window.
#declare S = seed(29);
object { Bookcase(Window - Half - 0.8 - LeftWall, Storey, 6.4, 36, 86, S) translate <LeftWall, Hall, FarWall - 4.2> }
#local X = Window + Half + 0.8;
#while (X < 46)
  object { Bookcase(16, Storey, 6.4, 36, 86, S) translate <X, Hall, FarWall - 4.2> }
  #local X = X + 16.2;
#end
// A library ladder leaning on the shelves beside the window, hooked over a brass rail.
cylinder { <Window + Half + 1, 8, FarWall - 5.2>, <70, 8, FarWall - 5.2>, 0.25 texture { Brass } }
union {
  #local Foot = <Window + Half + 14, Hall, FarWall - 22>;
  #local Top = <Window + Half + 14, 8, FarWall - 5.6>;
  #local Up = vnormalize(Top - Foot);
  cylinder { Foot - x * 2, Top - x * 2, 0.35 }
  cylinder { Foot + x * 2, Top + x * 2, 0.35 }
  #local K = 1;
  #while (K < 36)
    cylinder { Foot + Up * K * 2.4 - x * 2, Foot + Up * K * 2.4 + x * 2, 0.2 }
    #local K = K + 1;
  #end
  texture { DarkOak }
}
// The window: a deep stone reveal, two mullions and transoms of stone, leaded diamond
// panes; behind it the dusk over the roofs of the town.
#declare Stone = texture {
  pigment { granite scale 3 color_map { [0 rgb <0.42, 0.36, 0.28>] [1 rgb <0.50, 0.43, 0.33>] } }
  finish { diffuse 0.8 }
}
#declare Sill = FloorY - 40;
union {
  difference {
    box { <Window - Half - 1.2, Hall, FarWall - 0.5>, <Window + Half + 1.2, 30, FarWall + 6> }
    box { <Window - Half, Sill, FarWall - 1>, <Window + Half, 40, FarWall + 7> }
  }
  box { <Window - Half - 1.2, Sill - 1.2, FarWall - 2>, <Window + Half + 1.2, Sill, FarWall + 6> }
  box { <Window - Half / 3 - 0.45, Sill, FarWall + 2>, <Window - Half / 3 + 0.45, 40, FarWall + 3.2> }
  box { <Window + Half / 3 - 0.45, Sill, FarWall + 2>, <Window + Half / 3 + 0.45, 40, FarWall + 3.2> }
  #local Y = Sill + 14;
  #while (Y < 30)
    box { <Window - Half, Y - 0.4, FarWall + 2>, <Window + Half, Y + 0.4, FarWall + 3.2> }
    #local Y = Y + 14;
  #end
  texture { Stone }
}
// Lead cames in diamonds over clear old glass, a little greenish.
box { <Window - Half, Sill, FarWall + 2.55>, <Window + Half, 40, FarWall + 2.65>
  texture { pigment { rgbf <0.85, 0.90, 0.82, 0.9> } finish { diffuse 0.1 specular 0.4 roughness 0.01 } }
  texture {
    pigment { gradient x color_map { [0 rgbt <0.03, 0.03, 0.03, 0>] [0.08 rgbt <0.03, 0.03, 0.03, 0>] [0.08 rgbt 1] [1 rgbt 1] } scale 1.6 rotate z * 58 }
    finish { diffuse 0.5 }
  }
  texture {
    pigment { gradient x color_map { [0 rgbt <0.03, 0.03, 0.03, 0>] [0.08 rgbt <0.03, 0.03, 0.03, 0>] [0.08 rgbt 1] [1 rgbt 1] } scale 1.6 rotate z * -58 }
    finish { diffuse 0.5 }
  }
  no_shadow
}
// Outside: the dusk sky, glowing low in the west, and the dark roofs and a spire of the
// town against it.
box { <-400, -400, 300>, <400, 200, 301>
  texture {
    pigment {
      gradient y scale 80 translate y * -68
      color_map { [0 rgb <1.00, 0.52, 0.22>] [0.22 rgb <0.86, 0.40, 0.26>] [0.5 rgb <0.40, 0.26, 0.36>] [1 rgb <0.12, 0.12, 0.28>] }
    }
    finish { emission 0.9 diffuse 0 }
  }
  no_shadow no_radiosity
}
union {
  #local S = seed(41);
  #local X = -150;
  #while (X < 150)
    #local W = 8 + 10 * rand(S);
    #local H = -80 + 14 * rand(S);
    box { <X, -400, 290>, <X + W, H, 292> }
    prism { 0, 2, 4, <X, H>, <X + W, H>, <X + W / 2, H + W * 0.5>, <X, H> rotate x * -90 translate z * 290 }
    #local X = X + W;
  #end
  box { <-40, -400, 286>, <-32, -56, 288> }
  cone { <-36, -56, 287>, 5.5, <-36, -24, 287>, 0 }
  pigment { rgb <0.03, 0.025, 0.03> }
  finish { diffuse 0.3 }
  no_shadow
}

// The chandelier in the hall: a ring of brass with candles, hung on a chain from the dark
// above; and the fire on the hall's floor, out of sight, warming the shelves from below.
#declare Chandelier = <-10, -6.5, 50>;
union {
  torus { 5.0, 0.2 }
  torus { 2.6, 0.16 translate y * 2.4 }
  torus { 1.2, 0.25 translate y * -1.4 }
  sphere { <0, -2.0, 0>, 0.7 }
  cylinder { <0, -1.8, 0>, <0, 60, 0>, 0.12 }
  #local M = 0;
  #while (M < 10)
    #local R = (mod(M, 2) = 0 ? 5.0 : 2.6);
    #local Y = (mod(M, 2) = 0 ? 0 : 2.4);
    union {
      cylinder { <0, -1.4, 0>, <R, Y, 0>, 0.1 }
      cylinder { <R, Y, 0>, <R, Y + 0.3, 0>, 0.38 }
      texture { Brass }
      rotate y * M * 36
    }
    union {
      cylinder { <R, Y + 0.3, 0>, <R, Y + 2.2, 0>, 0.2 texture { pigment { rgb <0.93, 0.88, 0.74> } } }
      sphere { 0, 1 scale <0.14, 0.36, 0.14> translate <R, Y + 2.65, 0>
        pigment { rgbt <1, 0.8, 0.4, 0.2> } finish { emission 2.5 diffuse 0 } no_shadow no_radiosity }
      rotate y * M * 36
    }
    #local M = M + 1;
  #end
  texture { Brass }
  translate Chandelier
}
// The haze of warm light round the candles: a glowing disc turned to the camera.
disc { 0, vnormalize(<9.6, 6.9, -12.2> - Chandelier), 1
  pigment { spherical color_map { [0 rgbt 1] [0.5 rgbt <1, 0.62, 0.28, 0.9>] [1 rgbt <1, 0.7, 0.35, 0.75>] } }
  finish { emission 1 diffuse 0 }
  scale 6.5 translate Chandelier + y * 1.8
  no_shadow no_radiosity
}
light_source { Chandelier + y * 2.6 rgb <1.0, 0.70, 0.38> * 1.6 fade_distance 14 fade_power 2 shadowless }
light_source { <12, Hall + 8, 84> rgb <1.0, 0.45, 0.15> * 1.6 fade_distance 40 fade_power 2 shadowless }
