Begin Form Gallery
   Caption = "Quillory"
   Width = 480
   Height = 320
   Begin QyNote Welcome
      Left = 16
      Top = 16
      Width = 200
      Height = 72
      Caption = "A note for whoever opens this form at design time. It stays out of the running program."
   End
   Begin QyText Title
      Left = 16
      Top = 104
      Width = 200
      Height = 28
      Caption = "Raised &lettering"
      BackColor = 0
      Style3D = 1
      Frame3D = 1
      HorizAlignment = 0
   End
   Begin QyFlxTxt Path
      Left = 16
      Top = 140
      Width = 200
      Height = 22
      Caption = "C:\WINDOWS\SYSTEM\DRIVERS\VIDEO\DISPLAY.DRV"
      ResizeMode = 2
      Frame3D = 1
   End
   Begin QyEdit Count
      Left = 248
      Top = 16
      Width = 48
      Height = 22
      DataType = 4
   End
   Begin QySpin Spin
      Left = 295
      Top = 16
      Width = 15
      Height = 22
      AssociatedID = 4
      Minimum = -10
      Maximum = 10
      Value = 3
   End
   Begin QyPicBtn Play
      Left = 248
      Top = 56
      Width = 40
      Height = 32
      XMargin = 5
      YMargin = 5
      BitmapWidth = 20
      BitmapHeight = 20
      DisplayMode = 2
      ShowBorder = True
      ShowFocus = True
      UseSystemColors = True
      PictureUp = "play.bmp"
      PictureFocus = "play.bmp"
      PictureDown = "play_down.bmp"
      OnOffMode = True
   End
   Begin QyTab Fonts
      Left = 16
      Top = 177
      Width = 72
      Height = 19
      Caption = "&Fonts"
      FirstLine = False
   End
   Begin QyTab Colours
      Left = 89
      Top = 177
      Width = 72
      Height = 19
      Caption = "&Colours"
      FirstLine = False
   End
   Begin QyTab General
      Left = 10
      Top = 196
      Width = 72
      Height = 20
      Caption = "&General"
      FirstLeft = True
      Active = True
   End
   Begin QyTab Printing
      Left = 83
      Top = 196
      Width = 72
      Height = 20
      Caption = "&Print"
   End
   Begin QyTab Saving
      Left = 156
      Top = 196
      Width = 72
      Height = 20
      Caption = "&Save"
      FirstRight = True
   End
End
