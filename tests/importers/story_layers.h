#pragma once

#include <QString>
#include <map>
#include <vector>

#include "document/project_model.h"

// The stories of an imported project as its text layers hold them.
namespace maquetra::test {

// The parts of each linked story ("Linked text N (k of m)" layers), by chain number and
// then by part number.
std::map<int, std::map<int, QString>> chain_parts(const ProjectModel& project);
// One text per story: a text layer's text, or the parts of a story shown in several boxes
// (a linked story or a frame's columns, the cells of a table) joined by spaces.
std::vector<QString> story_texts(const ProjectModel& project);

}  // namespace maquetra::test
