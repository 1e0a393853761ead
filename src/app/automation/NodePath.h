#pragma once
// How scripts and test hooks name a node: "/Root/Child" is a scene path;
// "Screen/Child/..." starts at a loaded screen's root (UIManager), and falls
// back to the scene path "/Screen/Child/..." (the theme scene's boards).
// Returns null with *why naming what is missing.
#include <string>

namespace tenfold {

class Node;
class Scene;

Node* FindNodeByPath(Scene& scene, const std::string& path, std::string& why);

}  // namespace tenfold
