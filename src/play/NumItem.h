#pragma once
// NumItem: the view of one cell while it is in sight. Bound to a cell
// (InitItem) it takes over the cell's six hooks and shows its digit, colour,
// selection and tip; unbound (Uninit) it lets go of them. A view that starts
// showing the bomb's centre tells the bomb marker ("MAP_UPDATE_BOOMCENTER"),
// so the marker finds the centre again after the grid reused views.
//
// Touches: the InteractableImage on the same node calls OnPointerDown and
// OnPointerEnter, which go to the handler the current SelectType names: the
// merge selection (active cells only), the bomb (any cell) or the swap (press
// only; it checks activity itself).
//
// The look is plain for now: a background image "BG" and a digit text "Num"
// (both children, both optional).
#include "board/seams/ICellView.h"
#include "engine/scene/Component.h"

namespace tenfold {

class Image;
class InteractableImage;
class Text;

class NumItem : public ClonableComponent<NumItem>, public ICellView {
public:
    NumItem() = default;
    // A copy shows no cell; it binds its own parts when it wakes.
    NumItem(const NumItem& other) : ClonableComponent<NumItem>(other) {}

    void Awake() override;
    void OnDestroy() override;

    void InitItem(NumNode* cell) override;
    void Uninit() override;
    void ChangeNumWithAnim(int number) override;
    ViewPoint BoardPosition() const override;

    void OnPointerDown();
    void OnPointerEnter();

    NumNode* GetNumNode() const { return _node; }
    Text* NumText() const { return Txt_Num; }
    Image* Background() const { return Img_BG; }

private:
    void BindParts();
    void Refresh();
    void RefreshDigit();
    void RefreshBackground();

    NumNode* _node = nullptr;
    Text* Txt_Num = nullptr;
    Image* Img_BG = nullptr;
    InteractableImage* _touch = nullptr;
    bool _bound = false;
};

}  // namespace tenfold
