// The kit's own tests register the kit's components and give a table.
KitTest::KitTest() {
  RegisterUIKitComponents();
  UIManager::Instance().SetScreenTable(kTable);
  RegisterPlayComponents();
}
