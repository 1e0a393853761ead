/*
 * The FreeType modules of the browser's build (tools/web/build-deps copies
 * this over FreeType's own list): the page's one font is an OpenType file
 * with CFF outlines (tools/web: the Noto Sans CJK subset), so it needs the
 * SFNT tables, the CFF driver with the PostScript helpers it uses, and the
 * anti-aliasing rasterizer. SDL_ttf asks for normal hinting, which a
 * CFF-based font gets from its own driver, never from the auto-hinter.
 * TrueType, Type 1, CID, PFR, Type 42, Windows, PCF and BDF fonts, the
 * auto-hinter and the monochrome, SDF and SVG renderers are left out.
 */
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
