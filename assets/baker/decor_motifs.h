// Cute toppers and charms for the playful rings and bracelets: animals,
// sweets, flowers, faces. Each is drawn around the origin within a radius of
// about 50 units; callers place and scale it with a transform.
#pragma once

#include "decor_kit.h"

namespace baker::decor {

enum class Motif {
    Smiley, HeartEyes, Wink, Cat, Bunny, Bear, Panda, Frog, Owl, Chick, Unicorn,
    Strawberry, Cherry, Watermelon, IceCream, Cupcake, Donut, Lollipop, Candy,
    Daisy, Flower, Sunflower, Rainbow, Cloud, Heart, Star, Moon, Bow, Crown,
    Butterfly, Ladybug, Fish, Mushroom, RingPop, RingPopHeart, Shell, Starfish,
};

// `main` recolours the motifs that have a free colour (cat, flower, heart,
// star, bow, ...); the others keep their natural colours.
void motif(Canvas& cv, Motif m, Rgb main);
// motif() placed at c and scaled so its radius of 50 becomes r.
void motif_at(Canvas& cv, Motif m, Rgb main, P c, double r, double rotate = 0);

// Shared small shapes.
std::string circ(P c, double r);
std::string ell(P c, double rx, double ry);
// A filled shape with a soft top-lit gradient and an outline in a darker tint.
void blob(Canvas& cv, const std::string& d, Rgb c, double sw = 3.2);
void gloss(Canvas& cv, P c, double rx, double ry, double rot = -30, double opacity = 0.6);

}  // namespace baker::decor
