#pragma once

#include <map>
#include <string>
#include <vector>

#include "publishing/AssetLayout.h"

// Bakes the animator simulation data that names a controller, be it a file of its own or written
// inside another. Gives the new text of each file that has some, by the file's place on the disk,
// and raises an Error when a controller, or anything that it refers to, cannot be loaded.
//
// It loads assets from `folders` as the game will, so no engine may be running if there is any.
std::map<std::string, std::string> BakeSimulationData(const AssetLayout& layout,
                                                      const std::vector<std::string>& folders);
