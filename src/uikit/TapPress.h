#pragma once
// Pressing a button from the keyboard exactly as a tap at its centre would
// reach it: only while it is showing, interactable and the topmost thing
// under that point (a pop-up over it, a cool-down that switched its hit area
// off, or a hidden row all keep the key from doing anything), so a key never
// bypasses a rule that holds for the finger. Buttons and toggles alike: any
// node whose click handler a tap at its centre would find.
namespace tenfold {

class Node;

namespace TapPress {

// The node is showing and its button (or toggle) takes clicks.
bool Pressable(const Node& node);
// A tap at the node's centre would click the node.
bool Reaches(const Node& node);
// Clicks it as that tap would; false (and nothing happens) when it cannot.
bool Click(Node& node);

}  // namespace TapPress
}  // namespace tenfold
