// A fixture that brings the game up by hand: three faults. A comment that
// says RegisterPlayComponents() is none, nor is the text "SetScreenTable(".
HandRolledFixture::HandRolledFixture() {
  Resources::SetRoot(TENFOLD_ASSETS_DIR);
  const char* note = "RegisterPlayComponents()";
  RegisterPlayComponents();  // RegisterUIKitComponents() here is a comment
  if (!StartupSteps::InitializeManagers()) throw 1;
}
