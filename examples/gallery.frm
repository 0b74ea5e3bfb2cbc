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
End
