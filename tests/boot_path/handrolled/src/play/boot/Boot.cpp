// The boot itself may do every step.
void Boot() {
  Resources::SetRoot(assets);
  RegisterUIKitComponents();
  UIManager::Instance().SetScreenTable(table);
  StartupSteps::InitializeManagers();
}
