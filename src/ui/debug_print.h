#pragma once

namespace pemo {

class Node;
class Stage;

// Lines for the log, while looking for a leak.

void printNodes(const Node& root);
void printTexture(Stage& stage);
void printPicMemory(Stage& stage);
void printMemory(Stage& stage);

}  // namespace pemo
