/*
 * Draws one board cell and passes touches on it to the handler for the current selection type.
 * InitItem ties the view and the cell together in both directions: the cell's hooks trigger
 * redraws here, and the view reads digit, colour and flags back from the cell. Uninit cuts both
 * ties and blanks the view, so it can be bound to another cell.
 */
#include "play/NumItem.h"

#include <string>

#include "board/NumNode.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "foundation/Const.h"
#include "foundation/MDebug.h"
#include "foundation/MessageCenter.h"
#include "foundation/MessageID.h"
#include "play/BoomSelectHandler.h"
#include "play/InteractableImage.h"
#include "play/SelectHandler.h"
#include "play/SwapSelectHandler.h"

namespace tenfold {

namespace {
constexpr Rgba kSelectedColor = Rgba::FromBytes(255, 214, 120);
constexpr Rgba kTipColor = Rgba::FromBytes(140, 220, 160);
constexpr Rgba kPlainColor = Rgba::Clear();
}  // namespace

void NumItem::Awake() { BindParts(); }

void NumItem::BindParts() {
    // Children are looked up and touch callbacks attached once; a repeated call changes nothing.
    if (_bound) return;
    _bound = true;
    Node& node = GetNode();
    if (Node* bg = node.Find("BG")) Img_BG = bg->GetComponent<Image>();
    if (Node* num = node.Find("Num")) Txt_Num = num->GetComponent<Text>();
    _touch = node.GetComponent<InteractableImage>();
    // Without a touch component the view would get no presses, so one is added when the node has
    // none.
    if (!_touch) _touch = &node.AddComponent<InteractableImage>();
    _touch->OnImgDown = [this] { OnPointerDown(); };
    _touch->OnImgEnter = [this] { OnPointerEnter(); };
}

void NumItem::OnDestroy() {
    // The cell's hooks and the touch callbacks capture this view, so both must be dropped before
    // it goes, or a later call would reach a dead object.
    Uninit();
    if (_touch) {
        _touch->OnImgDown = nullptr;
        _touch->OnImgEnter = nullptr;
    }
}

void NumItem::InitItem(NumNode* cell) {
    // Moving to another cell releases the old one first, so its hooks stop redrawing this view.
    // Binding the same cell again just sets the hooks anew.
    if (_node != nullptr && _node != cell) Uninit();
    _node = cell;
    if (cell == nullptr) return;
    cell->Item = this;
    // The hooks ignore their arguments and read the cell again, so the cell has to store a new
    // value before it calls one.
    cell->OnTip = [this](bool) { RefreshBackground(); };
    cell->OnSelected = [this](bool) { RefreshBackground(); };
    cell->OnActive = [this](bool) { RefreshDigit(); };
    cell->OnColor = [this](const tenfold::Color&) { RefreshDigit(); };
    // Nothing drawn here depends on the index, so this hook has no work.
    cell->OnIndexChange = [] {};
    cell->OnNumberChange = [this](int) { RefreshDigit(); };
    Refresh();
    // Sent once the view is bound and drawn, so a receiver can already get the cell from it.
    if (cell->IsBoomCenter) MessageCenter::SendMessage(MessageID::MAP_UPDATE_BOOMCENTER, this);
}

void NumItem::Uninit() {
    if (_node == nullptr) return;
    _node->ClearHooks();
    if (_node->Item == this) _node->Item = nullptr;
    _node = nullptr;
    // With _node now null, this clears the digit and puts the plain background back.
    Refresh();
}

void NumItem::ChangeNumWithAnim(int /*number*/) { RefreshDigit(); }

ViewPoint NumItem::BoardPosition() const {
    const Vec2 centre = GetNode().WorldCenter();
    return {centre.x, centre.y};
}

void NumItem::Refresh() {
    RefreshDigit();
    RefreshBackground();
}

void NumItem::RefreshDigit() {
    if (!Txt_Num) return;
    if (_node == nullptr) {
        Txt_Num->text.clear();
        return;
    }
    Txt_Num->text = std::to_string(_node->Number);
    Txt_Num->color = _node->IsActive ? Rgba(_node->Color) : Rgba(Const::Color_InActive());
}

// Selection wins over a tip: a cell with both flags gets kSelectedColor, and kTipColor appears
// once it is deselected, if the tip still stands.
void NumItem::RefreshBackground() {
    if (!Img_BG) return;
    if (_node == nullptr) {
        Img_BG->color = kPlainColor;
    } else if (_node->IsSelected) {
        Img_BG->color = kSelectedColor;
    } else if (_node->IsTip) {
        Img_BG->color = kTipColor;
    } else {
        Img_BG->color = kPlainColor;
    }
}

// Swap gets the view itself, even one without a cell; Bomb and Merge get the cell. For those two a
// missing cell breaks out of the switch to the error line, while pressing an inactive cell in
// Merge returns silently.
void NumItem::OnPointerDown() {
    switch (SelectHandler::Instance().SelectType) {
        case ESelectType::Swap:
            SwapSelectHandler::Instance().OnImgDown(this);
            return;
        case ESelectType::Bomb:
            if (_node == nullptr) break;
            BoomSelectHandler::Instance().OnImgDown(_node);
            return;
        case ESelectType::Merge:
            if (_node == nullptr) break;
            if (_node->IsActive) SelectHandler::Instance().OnImgDown(_node);
            return;
    }
    MDebug::LogError("[NumItem] pressed a cell view that shows no cell");
}

void NumItem::OnPointerEnter() {
    // Unlike a press, a pointer passing over an unbound view is no error.
    if (_node == nullptr) return;
    switch (SelectHandler::Instance().SelectType) {
        case ESelectType::Bomb:
            BoomSelectHandler::Instance().OnImgEnter(_node);
            break;
        case ESelectType::Merge:
            if (_node->IsActive) SelectHandler::Instance().OnImgEnter(_node);
            break;
        case ESelectType::Swap:
            break;
    }
}

}  // namespace tenfold
