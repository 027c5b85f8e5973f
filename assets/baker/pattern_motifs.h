// The small cartoon pictures the motif patterns are printed with. Each one is
// drawn once into the tile's <defs> in a 100 x 100 box around the origin
// (y down, "up" is the nail's tip) and returns its id for Tile::put. Every
// motif is opaque inside its outline, so a transparent-background pattern
// paints clean shapes over the nail colour.
#pragma once

#include "pattern_kit.h"

#include <string>

namespace baker::pattern::motif {

using kit::Rgb;

std::string dot(Tile& t, Rgb c, bool outline = true);
std::string heart(Tile& t, Rgb c);
std::string star(Tile& t, Rgb c);
std::string sparkle(Tile& t, Rgb c);  // four-pointed twinkle
std::string daisy(Tile& t, Rgb petal, Rgb centre, int petals = 9);
std::string blossom(Tile& t, Rgb petal);
std::string retro_flower(Tile& t, Rgb petal, Rgb centre);
std::string strawberry(Tile& t);
std::string cherries(Tile& t, Rgb fruit);
std::string lemon(Tile& t);
std::string watermelon(Tile& t, Rgb flesh);
std::string butterfly(Tile& t, Rgb wing, Rgb spot);
std::string bow(Tile& t, Rgb c);
std::string paw(Tile& t, Rgb c);
std::string unicorn_horn(Tile& t);
std::string moon(Tile& t, Rgb c);
std::string snowflake(Tile& t, Rgb c);
std::string notes(Tile& t, Rgb c);
std::string lollipop(Tile& t, Rgb candy, Rgb swirl);
std::string cupcake(Tile& t, Rgb wrapper, Rgb frosting);
std::string ice_cream(Tile& t, Rgb scoop1, Rgb scoop2);
std::string donut(Tile& t, Rgb icing);
std::string crown(Tile& t);
std::string mushroom(Tile& t);
std::string ladybug(Tile& t);
std::string drop(Tile& t, Rgb c);
std::string planet(Tile& t, Rgb body, Rgb ring);
std::string gem(Tile& t, Rgb c);
std::string leaf(Tile& t, Rgb c);
std::string citrus(Tile& t, Rgb peel, Rgb flesh);
std::string cloud(Tile& t);
std::string rainbow(Tile& t);
std::string sun(Tile& t);
std::string bubble(Tile& t, Rgb c);
std::string sprinkle(Tile& t, Rgb c);

}  // namespace baker::pattern::motif
