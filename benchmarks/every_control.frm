Begin Form Everything
   Caption = "Every control"
   Width = 480
   Height = 320
   Begin QyGauge Gauge1
      Left = 8
      Top = 8
      Width = 110
      Height = 68
   End
   Begin QyMask Mask1
      Left = 126
      Top = 8
      Width = 110
      Height = 68
   End
   Begin QyFlxTxt FlxTxt1
      Left = 244
      Top = 8
      Width = 110
      Height = 68
   End
   Begin QyIni Ini1
      Left = 362
      Top = 8
      Width = 110
      Height = 68
   End
   Begin QyPicBtn PicBtn1
      Left = 8
      Top = 84
      Width = 110
      Height = 68
   End
   Begin QyBitmap Bitmap1
      Left = 126
      Top = 84
      Width = 110
      Height = 68
   End
   Begin QyList List1
      Left = 244
      Top = 84
      Width = 110
      Height = 68
   End
   Begin QySpin Spin1
      Left = 362
      Top = 84
      Width = 110
      Height = 68
   End
   Begin Qy3D Panel1
      Left = 8
      Top = 160
      Width = 110
      Height = 68
   End
   Begin QyLine Line1
      Left = 126
      Top = 160
      Width = 110
      Height = 68
   End
   Begin QyDDrop DDrop1
      Left = 244
      Top = 160
      Width = 110
      Height = 68
   End
   Begin QyNote Note1
      Left = 362
      Top = 160
      Width = 110
      Height = 68
   End
   Begin QyFInfo FInfo1
      Left = 8
      Top = 236
      Width = 110
      Height = 68
   End
   Begin QyAnim Anim1
      Left = 126
      Top = 236
      Width = 110
      Height = 68
   End
   Begin QyEdit Edit1
      Left = 244
      Top = 236
      Width = 110
      Height = 68
   End
   Begin QyText Text1
      Left = 362
      Top = 236
      Width = 110
      Height = 68
   End
End
