// A component set's own body registers its types: no fault.
void RegisterUIKitComponents() {
  ComponentTypes::Register("UIButton", MakeUIButton);
}
