Begin Form Everything
   Caption = "Every control"
   Width = 600
   Height = 400
   Begin QyNote Note1
      Left = 8
      Top = 8
      Width = 110
      Height = 70
   End
   Begin QyText Text1
      Left = 126
      Top = 8
      Width = 110
      Height = 70
   End
   Begin QyFlxTxt FlxTxt1
      Left = 244
      Top = 8
      Width = 110
      Height = 70
   End
   Begin Qy3D Panel1
      Left = 362
      Top = 8
      Width = 110
      Height = 70
   End
   Begin QyLine Line1
      Left = 480
      Top = 8
      Width = 110
      Height = 70
   End
   Begin QyGauge Gauge1
      Left = 8
      Top = 86
      Width = 110
      Height = 70
   End
   Begin QySpin Spin1
      Left = 126
      Top = 86
      Width = 110
      Height = 70
   End
   Begin QyPicBtn PicBtn1
      Left = 244
      Top = 86
      Width = 110
      Height = 70
   End
   Begin QyBitmap Bitmap1
      Left = 362
      Top = 86
      Width = 110
      Height = 70
   End
   Begin QyAnim Anim1
      Left = 480
      Top = 86
      Width = 110
      Height = 70
   End
   Begin QyTab Tab1
      Left = 8
      Top = 164
      Width = 110
      Height = 70
   End
   Begin QyEdit Edit1
      Left = 126
      Top = 164
      Width = 110
      Height = 70
   End
   Begin QyMask Mask1
      Left = 244
      Top = 164
      Width = 110
      Height = 70
   End
   Begin QyList List1
      Left = 362
      Top = 164
      Width = 110
      Height = 70
   End
   Begin QyCombo Combo1
      Left = 480
      Top = 164
      Width = 110
      Height = 70
   End
   Begin QyDDrop DDrop1
      Left = 8
      Top = 242
      Width = 110
      Height = 70
   End
   Begin QyFList FList1
      Left = 126
      Top = 242
      Width = 110
      Height = 70
   End
   Begin QyFCombo FCombo1
      Left = 244
      Top = 242
      Width = 110
      Height = 70
   End
   Begin QyTabList TabList1
      Left = 362
      Top = 242
      Width = 110
      Height = 70
   End
   Begin QyTabFList TabFList1
      Left = 480
      Top = 242
      Width = 110
      Height = 70
   End
   Begin QyIni Ini1
      Left = 8
      Top = 320
      Width = 110
      Height = 70
   End
   Begin QyFInfo FInfo1
      Left = 126
      Top = 320
      Width = 110
      Height = 70
   End
End
