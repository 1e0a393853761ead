// A fixture that brings in a type of its own before its boot, which the
// seal cannot see: a fault, and so is calling the seal itself, or reaching
// Register by another name. Registering inside what it hands the boot is
// the way: ComponentTypes::Register("Text", f) in a comment is none.
OwnTypeFixture::OwnTypeFixture() {
  ComponentTypes::Register("Marker", MakeMarker);
  boot = std::make_unique<Boot>(BootOptions{TENFOLD_ASSETS_DIR});
  ComponentTypes::Seal(false);
}
using tenfold::ComponentTypes::Register;
namespace Types = ComponentTypes;
