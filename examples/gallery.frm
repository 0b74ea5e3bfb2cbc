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
   Begin QyTab Fonts
      Left = 246
      Top = 17
      Width = 72
      Height = 19
      Caption = "&Fonts"
      FirstLine = False
   End
   Begin QyTab Colours
      Left = 319
      Top = 17
      Width = 72
      Height = 19
      Caption = "&Colours"
      FirstLine = False
   End
   Begin QyTab General
      Left = 240
      Top = 36
      Width = 72
      Height = 20
      Caption = "&General"
      FirstLeft = True
      Active = True
   End
   Begin QyTab Printing
      Left = 313
      Top = 36
      Width = 72
      Height = 20
      Caption = "&Print"
   End
   Begin QyTab Saving
      Left = 386
      Top = 36
      Width = 72
      Height = 20
      Caption = "&Save"
      FirstRight = True
   End
End
