Begin Form Gallery
   Caption = "Quillory gallery"
   Width = 456
   Height = 316
   Begin QyTab TabNumbers
      Left = 10
      Top = 8
      Width = 145
      Height = 20
      Caption = "&Numbers"
      FirstLeft = True
      Active = True
   End
   Begin QyTab TabFiles
      Left = 156
      Top = 8
      Width = 145
      Height = 20
      Caption = "&Files"
   End
   Begin QyTab TabPictures
      Left = 302
      Top = 8
      Width = 146
      Height = 20
      Caption = "&Pictures"
      FirstRight = True
   End
   Begin Frame PageNumbers
      Left = 12
      Top = 31
      Width = 432
      Height = 232
      Begin QyText QuantityCaption
         Left = 12
         Top = 16
         Width = 96
         Height = 20
         Caption = "Quantity:"
         Style3D = 1
         Frame3D = 0
      End
      Begin QyEdit Quantity
         Left = 116
         Top = 15
         Width = 64
         Height = 22
         DataType = 4
         MinRange = 0
         MaxRange = 99
      End
      Begin QySpin QuantitySpin
         Left = 180
         Top = 15
         Width = 15
         Height = 22
         AssociatedID = 6   'Quantity
         Minimum = 0
         Maximum = 99
         Value = 1
      End
      Begin QyText PriceCaption
         Left = 12
         Top = 52
         Width = 96
         Height = 20
         Caption = "Price:"
         Style3D = 1
         Frame3D = 0
      End
      Begin QyMask Price
         Left = 116
         Top = 51
         Width = 120
         Height = 22
         MaskType = 1
         PositiveMask = "###,##0.00"
         NegativeMask = "-###,##0.00"
         ZeroMask = "0.00"
         Alignment = 1
      End
      Begin QyText LevelCaption
         Left = 12
         Top = 88
         Width = 96
         Height = 20
         Caption = "Level:"
         Style3D = 1
         Frame3D = 0
      End
      Begin QySpin LevelSpin
         Left = 116
         Top = 88
         Width = 40
         Height = 20
         HorizontalMode = True
         Minimum = -40   'no level kept yet reads as 0, which is 40 %
         Maximum = 60
         Value = 0
      End
      Begin QyGauge Level
         Left = 12
         Top = 120
         Width = 408
         Height = 24
         Minimum = -40
         Maximum = 60
         Value = 0
         VariableColors = True
         ShowTheRate = True
         Gauge3DBorder = True
      End
      Begin QyNote Welcome
         Left = 12
         Top = 160
         Width = 408
         Height = 48
         Caption = "Every control of the suite is on these three pages. This note, the profile file, the 3D look and the drop target show only here, at design time; at run time gallery.script sets the pages to work."
      End
   End
   Begin Frame PageFiles
      Left = 12
      Top = 31
      Width = 432
      Height = 232
      Visible = False
      Begin QyText DrivesCaption
         Left = 12
         Top = 8
         Width = 160
         Height = 20
         Caption = "Drives:"
         Style3D = 1
         Frame3D = 0
      End
      Begin QyFCombo Drives
         Left = 12
         Top = 28
         Width = 160
         Height = 100
         DataType = 1
         AutoSetSel = True
      End
      Begin QyText DirsCaption
         Left = 12
         Top = 58
         Width = 160
         Height = 20
         Caption = "Directories:"
         Style3D = 1
         Frame3D = 0
      End
      Begin QyFList Dirs
         Left = 12
         Top = 78
         Width = 160
         Height = 142
         InValue = "c:\"
      End
      Begin QyText FilesCaption
         Left = 184
         Top = 8
         Width = 236
         Height = 20
         Caption = "Files:"
         Style3D = 1
         Frame3D = 0
      End
      Begin QyTabFList Files
         Left = 184
         Top = 28
         Width = 236
         Height = 112
         DataType = 0
         InValue = "c:\*.*"
         StaticID = 21   'Path, below
      End
      Begin QyFlxTxt Path
         Left = 184
         Top = 148
         Width = 236
         Height = 22
         ResizeMode = 2
         Caption = "c:\"
      End
      Begin QyText Facts
         Left = 184
         Top = 176
         Width = 236
         Height = 44
         Multiline = True
         VerticalAlignment = 1
         Caption = "Double-click a file to see its size and date."
      End
      Begin QyFInfo Info
         Left = 400
         Top = 0
         Width = 32
         Height = 32
      End
   End
   Begin Frame PagePictures
      Left = 12
      Top = 31
      Width = 432
      Height = 232
      Visible = False
      Begin QyText ColoursCaption
         Left = 12
         Top = 8
         Width = 120
         Height = 20
         Caption = "Colours:"
         Style3D = 1
         Frame3D = 0
      End
      Begin QyList Colours
         Left = 12
         Top = 28
         Width = 120
         Height = 96
         Bitmap01 = "swatch_red.bmp"
         Bitmap02 = "swatch_green.bmp"
         Bitmap03 = "swatch_blue.bmp"
         Bitmap04 = "swatch_gold.bmp"
      End
      Begin QyText SwatchCaption
         Left = 12
         Top = 136
         Width = 120
         Height = 20
         Caption = "Swatch:"
         Style3D = 1
         Frame3D = 0
      End
      Begin QyCombo Swatches
         Left = 12
         Top = 156
         Width = 120
         Height = 120
         Bitmap01 = "swatch_red.bmp"
         Bitmap02 = "swatch_green.bmp"
         Bitmap03 = "swatch_blue.bmp"
         Bitmap04 = "swatch_gold.bmp"
         TestMode = False
      End
      Begin QyText TableCaption
         Left = 144
         Top = 8
         Width = 276
         Height = 20
         Caption = "Colour table:"
         Style3D = 1
         Frame3D = 0
      End
      Begin QyTabList Table
         Left = 144
         Top = 28
         Width = 276
         Height = 96
         DataType = 0
      End
      Begin QyBitmap Landscape
         Left = 144
         Top = 136
         Width = 80
         Height = 64
         Picture = "landscape.bmp"
         DisplayMode = 2
         Border3D = True
      End
      Begin QyAnim Turning
         Left = 236
         Top = 136
         Width = 64
         Height = 64
         Picture1 = "turn1.bmp"
         Picture2 = "turn2.bmp"
         Picture3 = "turn3.bmp"
         Picture4 = "turn4.bmp"
         DisplayMode = 2
         Speed = 150
         Border3D = True
      End
      Begin QyPicBtn Play
         Left = 312
         Top = 152
         Width = 40
         Height = 32
         XMargin = 5
         YMargin = 5
         BitmapWidth = 16
         BitmapHeight = 16
         ShowBorder = True
         ShowFocus = True
         UseSystemColors = True
         PictureUp = "play.bmp"
         PictureDown = "play_down.bmp"
         PictureDisabled = "play_disabled.bmp"
         PictureFocus = "play_focus.bmp"
         OnOffMode = True
      End
   End
   Begin QyFlxTxt Status
      Left = 8
      Top = 279
      Width = 256
      Height = 30
      Caption = "Drag a file of drive C: from a file manager"
      ResizeMode = 1
      Frame3D = 1
   End
   Begin QyText DropCaption
      Left = 272
      Top = 284
      Width = 112
      Height = 20
      Caption = "and drop it here:"
      HorizAlignment = 1
      Style3D = 1
      Frame3D = 0
   End
   Begin Frame DropZone
      Left = 392
      Top = 278
      Width = 56
      Height = 32
      Begin QyDDrop Drop
         Left = 0
         Top = 0
         Width = 32
         Height = 32
         UseSystemColors = False
         BackColor = &H00FFFFFF
      End
   End
   Begin QyIni Settings
      Left = 408
      Top = 40
      Width = 32
      Height = 32
      FileName = "C:\GALLERY.INI"
      Section = "Gallery"
      Key = "Level"
   End
   Begin Qy3D Look
      Left = 408
      Top = 80
      Width = 32
      Height = 32
   End
   Begin QyLine PageEdge
      Left = 8
      Top = 27
      Width = 440
      Height = 240
      LineStyle = 4
   End
End
